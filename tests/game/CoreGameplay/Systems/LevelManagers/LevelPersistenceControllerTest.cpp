// The in-progress level record: which stored records a level takes over, what a fresh record
// holds, and that a record written before a restart is found again from the save file.
#include "game/CoreGameplay/Systems/LevelManagers/LevelPersistenceController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/game/support/TempFolder.h"

namespace {

using korvel::Commons::Persistence;
using korvel::Plovets::Data::LevelDatum;
using korvel::Plovets::Data::LevelTimeDatum;
using namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers;

// Runs LevelPersistenceController on a real save folder with a fake level manager. A test seeds
// the folder or starts with it empty, calls DeserializePersistence, and then looks at the
// controller's record or reopens the folder to see what reached the disk. The level name and app
// version in the manager's datum decide whether a stored record is taken over, and its time entry
// gives a fresh record its seconds. A test that expects a second write from the same store has to
// call ResetHasUsedTheFrame before it.
class FakeLevelManager final : public ILevelManager {
public:
    // Hands out a pointer to the fake's own member, so a test can change the level by assigning to
    // datum.
    const LevelDatum* CurrentLevelDatum() const override { return &datum; }
    // Null stands for a level without a clock entry, which is how the reset test gets a record
    // with zero seconds.
    const LevelTimeDatum* CurrentLevelTimeDatum() const override {
        return hasTime ? &time : nullptr;
    }
    std::optional<std::string> TryGetTutorialID() const override { return datum.tutorialID; }
    void EndLevel(bool, float) override {}

    LevelDatum datum;
    LevelTimeDatum time;
    bool hasTime = true;
};

class LevelPersistenceControllerTest : public ::testing::Test {
protected:
    // The 90 here is the level's time limit, and the source of the 90.0f expected in fresh
    // records.
    LevelPersistenceControllerTest() {
        levelManager.datum.levelName = "Level_007";
        levelManager.time = {"Level_007", 90, 50, 25};
    }

    // What a later launch finds in the save file.
    std::shared_ptr<LevelDataPersistence> StoredRecord() {
        // Opens a store of its own, so changes still waiting in the test's store do not show. The
        // null fallback lets a missing record be told from an empty one.
        Persistence reopened(folder.Path());
        return reopened.GetData<LevelDataPersistence>(LevelPersistenceController::RecordKey,
                                                      nullptr);
    }

    // The writer is gone when this returns, so a test must call it before opening its own store on
    // the folder.
    void Store(const LevelDataPersistence& stored) {
        Persistence writer(folder.Path());
        writer.SetData(LevelPersistenceController::RecordKey,
                       std::make_shared<LevelDataPersistence>(stored));
        writer.Save();
    }

    game_test::TempFolder folder;
    FakeLevelManager levelManager;
    std::vector<std::string> errors;
};

// Phase, time, placements and letters all differ from those of a fresh record (1 against 0, 37
// against 90, filled against empty), so a kept record cannot be mistaken for a new one.
LevelDataPersistence InProgress(std::optional<std::string> name, std::string version) {
    LevelDataPersistence stored;
    stored.levelName = std::move(name);
    stored.phaseIndex = 1;
    stored.timeLeft = 37.0f;
    stored.plovetPositionHolder = {{2, 0, 3, false}, {0, 4, 1, true}};
    stored.indicatedLetters = {{1, 2}};
    stored.appVersion = std::move(version);
    return stored;
}

// A record is kept when its level name matches and, if the level data carries a version, its own
// version is at least that one. A record without a name, or with an empty one, matches no level
// here.
TEST_F(LevelPersistenceControllerTest, TakesOverOnlyRecordsOfThisLevelFromANewEnoughApp) {
    struct Case {
        const char* what;
        std::optional<std::string> recordLevel;
        const char* recordVersion;
        const char* datumVersion;
        bool kept;
    };
    // Versions compare number by number, not as text: 1.10.0 is newer than 1.9.0, though as text
    // it would sort first. When the data has no version, even a record without one is kept. When
    // the data has one, an empty or unreadable record version counts as too old.
    const Case cases[] = {
        {"same level, data without version", "Level_007", "", "", true},
        {"record older than the data", "Level_007", "1.2.0", "1.3.0", false},
        {"record as new as the data", "Level_007", "1.2.0", "1.2.0", true},
        {"record newer than the data", "Level_007", "1.10.0", "1.9.0", true},
        {"record without version, data with one", "Level_007", "", "1.0.0", false},
        {"damaged record version", "Level_007", "1.x", "1.0.0", false},
        {"another level", "Level_008", "1.2.0", "", false},
        {"no level name", std::nullopt, "1.2.0", "", false},
        {"empty level name", "", "1.2.0", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case overwrites the record in the same folder and then builds a new store and
        // controller, so nothing carries over from the case before.
        Store(InProgress(c.recordLevel, c.recordVersion));
        levelManager.datum.appVersion = c.datumVersion;
        Persistence store(folder.Path());
        LevelPersistenceController controller(levelManager, store, "2.0.0");
        controller.DeserializePersistence();
        const LevelDataPersistence& record = controller.LevelPersistence();
        if (c.kept) {
            EXPECT_EQ(record, InProgress(c.recordLevel, c.recordVersion));
        } else {
            // A rejected record is replaced as a whole: this level's name, phase 0, the full 90
            // seconds, no placements or letters, and the running app's version "2.0.0", not the
            // version in the level data.
            EXPECT_EQ(record.levelName, std::optional<std::string>("Level_007"));
            EXPECT_EQ(record.phaseIndex, 0);
            EXPECT_EQ(record.timeLeft, 90.0f);
            EXPECT_TRUE(record.plovetPositionHolder.empty());
            EXPECT_TRUE(record.indicatedLetters.empty());
            EXPECT_EQ(record.appVersion, "2.0.0");
        }
    }
}

// The unreadable version costs the player the record but does not stop the load. Exactly one line
// is reported, with the version text in quotes and the level's name, and a fresh record takes
// over.
TEST_F(LevelPersistenceControllerTest, ADamagedVersionIsReportedByItsText) {
    Store(InProgress("Level_007", "1.x"));
    levelManager.datum.appVersion = "1.0.0";
    Persistence store(folder.Path());
    LevelPersistenceController controller(levelManager, store, "2.0.0",
                                          [this](const std::string& e) { errors.push_back(e); });
    controller.DeserializePersistence();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("'1.x'"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Level_007"), std::string::npos) << errors[0];
    EXPECT_EQ(controller.LevelPersistence().appVersion, "2.0.0");
}

// Nothing here calls SerializePersistence: creating the fresh record must itself write it, so that
// a later launch finds it.
TEST_F(LevelPersistenceControllerTest, AFreshRecordIsOnDiskAtOnce) {
    Persistence store(folder.Path());
    LevelPersistenceController controller(levelManager, store, "2.0.0");
    controller.DeserializePersistence();

    std::shared_ptr<LevelDataPersistence> onDisk = StoredRecord();
    ASSERT_NE(onDisk, nullptr);
    EXPECT_EQ(*onDisk, controller.LevelPersistence());
    EXPECT_EQ(onDisk->timeLeft, 90.0f);

    // A level without a clock entry starts its record with no time. The store writes once
    // per frame, so the reset lands in the next frame.
    store.ResetHasUsedTheFrame();
    // Changed after the controller was built, so the reset has to ask the level manager again and
    // not reuse the earlier 90 seconds.
    levelManager.hasTime = false;
    controller.ResetLevelPersistence();
    EXPECT_EQ(StoredRecord()->timeLeft, 0.0f);
}

TEST_F(LevelPersistenceControllerTest, PlacementsSurviveARestartAndAResultEmptiesTheRecord) {
    {
        Persistence store(folder.Path());
        LevelPersistenceController controller(levelManager, store, "2.0.0");
        controller.DeserializePersistence();
        // This is a reference to the controller's own record. Edits through it stay in memory
        // until SerializePersistence writes them.
        LevelDataPersistence& record = controller.LevelPersistence();
        record.phaseIndex = 1;
        record.plovetPositionHolder.push_back({3, 1, 2, false});
        record.indicatedLetters.push_back({4, 0});
        record.timeLeft = 45.0f;
        // DeserializePersistence already used this frame's write for the fresh record. Without
        // this call the edits above would not reach the disk.
        store.ResetHasUsedTheFrame();
        controller.SerializePersistence();
    }
    Persistence relaunched(folder.Path());
    LevelPersistenceController controller(levelManager, relaunched, "2.0.0");
    controller.DeserializePersistence();
    const LevelDataPersistence& resumed = controller.LevelPersistence();
    EXPECT_EQ(resumed.phaseIndex, 1);
    EXPECT_EQ(resumed.plovetPositionHolder, (std::vector<PlovetPositionHolder>{{3, 1, 2, false}}));
    EXPECT_EQ(resumed.indicatedLetters, (std::vector<XYHolder>{{4, 0}}));
    EXPECT_EQ(resumed.timeLeft, 45.0f);

    relaunched.ResetHasUsedTheFrame();
    // A finished level leaves a default record. It has no level name, so a later launch does not
    // take it over, as the "no level name" case above shows.
    controller.LevelEnded();
    EXPECT_EQ(*StoredRecord(), LevelDataPersistence{});
}

// A plain number sits where the record belongs. The controller must report it once and put a fresh
// record in its place, while the value under key 17 stays untouched.
TEST_F(LevelPersistenceControllerTest, SomethingElseUnderTheKeyIsReportedAndReplaced) {
    {
        Persistence writer(folder.Path());
        // The explicit type makes the stored value a 32-bit integer, which cannot be read as a
        // level record.
        writer.SetData<std::int32_t>(LevelPersistenceController::RecordKey, 12);
        writer.SetData<std::int32_t>(17, 5);
        writer.Save();
    }
    Persistence store(folder.Path());
    LevelPersistenceController controller(
        levelManager, store, "2.0.0", [this](const std::string& line) { errors.push_back(line); });
    controller.DeserializePersistence();

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("[LevelPersistenceController] save key 7"), std::string::npos);
    EXPECT_EQ(StoredRecord()->levelName, std::optional<std::string>("Level_007"));
    Persistence reopened(folder.Path());
    // The fallback 0 differs from the stored 5, so an entry lost in the replacement would be
    // noticed.
    EXPECT_EQ(reopened.GetData<std::int32_t>(17, 0), 5);
}

}  // namespace
