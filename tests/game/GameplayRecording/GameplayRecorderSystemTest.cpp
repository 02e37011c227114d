// The stage's actions are recorded in the save store, survive a restart,
// continue on the same stage and are packed four digits to a character.
#include <gtest/gtest.h>

#include <memory>

#include "commons/Persistence/Persistence.h"
#include "game/Infrastructure/GameplayRecording/GameplayRecordConverter.h"
#include "game/Infrastructure/GameplayRecording/GameplayRecorderSystem.h"
#include "tests/game/support/TempFolder.h"

namespace korvel::Plovets::Infrastructure::GameplayRecording {
namespace {

using T = GameplayActionType;

// Level index that a test can set directly; it starts at 0 in each Launch, so two launches agree
// on the level unless a test changes it.
class FixedLevel final : public CoreGameplay::Systems::LevelManagers::ILevelIndexProvider {
public:
    int LevelIndex() const override { return index; }
    void RequestStandardLevelIndexIncrease() override { ++index; }
    int index = 0;
};

// Each reading gives the same moment, built from 1234, so timestamps in the expected records are
// "1234" before and after a restart. Seconds within a stage come from Launch::now instead.
class FixedClock final : public korvel::Commons::Support::IRealTimeProvider {
public:
    engine::DateTime UTCNow() const override { return engine::DateTime(1234, engine::DateTimeKind::Utc); }
    engine::DateTime UTCToday() const override { return UTCNow(); }
    engine::DateTime LocalNow() const override { return UTCNow(); }
    engine::DateTime LocalToday() const override { return UTCNow(); }
};

// One run of the game over a save folder: construction opens the store and destruction saves it,
// so two Launch objects in successive scopes over one folder act as a restart. The recorder is
// declared last and is therefore destroyed before the store and the `now` it was built on.
struct Launch {
    explicit Launch(const std::filesystem::path& folder, std::size_t recordLimit = 400)
        : store(folder) {
        // The lambda reads `now` through `this` on each call, so assigning to `now` is how a test
        // moves the recorder's time.
        recorder =
            std::make_shared<GameplayRecorderSystem>(store, [this] { return now; }, recordLimit);
        recorder->Initialize(nullptr, nullptr, level, std::make_shared<FixedClock>());
    }
    ~Launch() { store.SaveOnPauseOrQuit(); }
    // A null record list, meaning nothing is being recorded, comes back as an empty vector.
    std::vector<T> Types() const {
        std::vector<T> types;
        if (const auto* records = recorder->ActionRecords())
            for (const auto& r : *records)
                types.push_back(r.actionType);
        return types;
    }
    korvel::Commons::Persistence store;
    std::shared_ptr<FixedLevel> level = std::make_shared<FixedLevel>();
    double now = 100.0;
    std::shared_ptr<GameplayRecorderSystem> recorder;
};

TEST(GameplayRecorderSystemTest, ARecordingSurvivesARestartAndContinuesOnTheSameStage) {
    game_test::TempFolder folder;
    {
        Launch first(folder.Path());
        first.recorder->StageStarted(2);
        // The stage began at 100.0, so 7.4 seconds have passed; the actions below store this as
        // the whole number "7".
        first.now = 107.4;
        first.recorder->ResetStageButtonPressed();
        first.recorder->SetApplicationPausedState(true);
        first.recorder->LevelQuit();
        first.recorder->SetApplicationPausedState(true);  // not playing: nothing
        const auto& records = *first.recorder->ActionRecords();
        EXPECT_EQ(records[0], (GameplayActionRecord{T::RecordingStarted, {"1234", "0", "1"}}));
        EXPECT_EQ(records[2], (GameplayActionRecord{T::ResetStageButtonPressed, {"7"}}));
    }
    {
        Launch second(folder.Path());
        // Stage 2 on level 0 matches the saved recording, so one StageStarted is appended to the
        // five saved records and no second RecordingStarted appears.
        second.recorder->StageStarted(2);
        EXPECT_EQ(second.Types(),
                  (std::vector<T>{T::RecordingStarted, T::StageStarted, T::ResetStageButtonPressed,
                                  T::GamePaused, T::LevelQuit, T::StageStarted}));
        // This launch's `now` is back at 100.0 and the stage has just started again, so the
        // completion is stored with "0" seconds; elapsed time is not carried over from the first
        // run.
        second.recorder->StageCompleted();
        // Passing true takes the recording and clears it. The result ends with a
        // RecordingCompleted record that no separate call added.
        const std::u16string packed = second.recorder->GetRecordedDataSoFar(true);
        EXPECT_EQ(packed, GameplayRecordConverter::EncodeRecords(
                              {{T::RecordingStarted, {"1234", "0", "1"}},
                               {T::StageStarted, {"1234"}},
                               {T::ResetStageButtonPressed, {"7"}},
                               {T::GamePaused, {"7"}},
                               {T::LevelQuit, {"7"}},
                               {T::StageStarted, {"1234"}},
                               {T::StageCompleted, {"0"}},
                               {T::RecordingCompleted, {"1234"}}}));
        // Taken with clearing: nothing more is recorded until a stage starts.
        EXPECT_EQ(second.recorder->ActionRecords(), nullptr);
        // With no recording open the action is dropped, so the data read next is still empty.
        second.recorder->BlockReturnedToSpawnPos();
        EXPECT_TRUE(second.recorder->GetRecordedDataSoFar(false).empty());
    }
    // The clearing was saved when the previous launch closed, so nothing is restored here and the
    // next StageStarted opens a new recording.
    Launch third(folder.Path());
    EXPECT_EQ(third.recorder->ActionRecords(), nullptr);
    third.level->index = 3;
    third.recorder->StageStarted(1);
    EXPECT_EQ(third.Types(), (std::vector<T>{T::RecordingStarted, T::StageStarted}));
}

// A stage played for long keeps a recording of bounded size, saved as such: its start and the
// latest actions, in order.
TEST(GameplayRecorderSystemTest, ALongStageKeepsItsStartAndTheLatestActionsUpToTheLimit) {
    game_test::TempFolder folder;
    {
        // The limit of 5 counts all records, including the opening RecordingStarted.
        Launch run(folder.Path(), 5);
        run.recorder->StageStarted(1);
        for (int i = 0; i < 50; ++i) {
            run.now = 100.0 + i;
            run.recorder->BlockReturnedToSpawnPos();
        }
        run.recorder->ResetStageButtonPressed();
        // 53 records were made: two at the start, 50 block returns and one reset. The first is
        // kept along with the last four, so even StageStarted is dropped.
        EXPECT_EQ(run.Types(), (std::vector<T>{T::RecordingStarted, T::BlockReturnedToSpawnPos,
                                               T::BlockReturnedToSpawnPos,
                                               T::BlockReturnedToSpawnPos,
                                               T::ResetStageButtonPressed}));
        // Index 3 is the last block return, made at i = 49 when `now` was 149.0, which is 49
        // seconds into the stage.
        EXPECT_EQ(run.recorder->ActionRecords()->at(3).actionParameters,
                  (std::vector<std::string>{"49"}));
    }
    Launch again(folder.Path(), 5);
    EXPECT_EQ(again.Types().size(), 5u) << "the saved recording is the bounded one";
    EXPECT_EQ(again.Types().front(), T::RecordingStarted);
    EXPECT_EQ(again.Types().back(), T::ResetStageButtonPressed);
}

TEST(GameplayRecordConverterTest, PacksFourDigitsToACharacter) {
    // In the text form, A precedes each parameter and B separates records, while a parameter of
    // "-1" is written as nothing, which leaves two A's in a row. The text is then read as
    // hexadecimal digits, four to a character, and the last character is filled up with F: "8A7"
    // becomes 8A7F, and the ten digits of "3A3AA1B2A4" become 3A3A, A1B2 and A4FF. Text that fills
    // its characters exactly, such as "5A12", gets no filler.
    const struct {
        std::vector<GameplayActionRecord> records;
        std::string text;
        std::u16string packed;
    } cases[] = {
        {{{T::ResetStageButtonPressed, {"7"}}}, "8A7", u"\x8A7F"},
        {{{T::BlockReturnedToSpawnPos, {"12"}}}, "5A12", u"\x5A12"},
        {{{T::BlockPickedUp, {"3", "-1", "1"}}, {T::StageCompleted, {"4"}}}, "3A3AA1B2A4",
         u"\x3A3A\xA1B2\xA4FF"},
        {{}, "", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GameplayRecordConverter::GetRecordsString(c.records), c.text);
        EXPECT_EQ(GameplayRecordConverter::EncodeRecords(c.records), c.packed);
    }
}

}  // namespace
}  // namespace korvel::Plovets::Infrastructure::GameplayRecording
