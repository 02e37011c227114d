// The save store: values and records in and out, the once-per-frame write, and
// a save file that survives crashes, unreadable contents and late requests.
#include "commons/Persistence/Persistence.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include <sys/stat.h>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/PersistenceController.h"
#include "commons/timersystem/SerializableDateTime.h"
#include "commons/timersystem/TimerSystemPersistenceData.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/serialization/NrbfDictionary.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfRecordCodec.h"
#include "engine/serialization/NrbfTestRecords.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/support/EngineFixture.h"
#include "tests/game/support/FileBytes.h"

namespace {

using korvel::Commons::CommonData;
using korvel::Commons::InvalidCastError;
using korvel::Commons::Persistence;
using korvel::Commons::PersistenceController;
using nrbf_test::EveryField;
using nrbf_test::XYHolder;
namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

using game_test::ReadBytes;
using game_test::WriteBytes;

Bytes Fixture(const char* name) {
    return ReadBytes(fs::path(PLOVETS_TEST_DATA_DIR) / "nrbf" / name);
}

// The lives record as the game keeps it, for a record with date-times.
struct Lives {
    static constexpr std::string_view TypeName =
        "korvel.Plovets.CoreGameplay.Systems.LivesSystem.PlayerLivesPersistenceData";
    std::int32_t Lives = 0;
    korvel::Commons::TimerSystem::SerializableDateTime TimerStartTime;
    template <class V>
    void Fields(V& v) {
        v("Lives", Lives);
        v("TimerStartTime", TimerStartTime);
    }
};

class PersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        folder = fs::temp_directory_path() / ("plovets-persistence-" + std::to_string(random()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path File() const { return folder / "playerData.dat"; }
    fs::path Aside() const { return folder / "playerData.dat.unreadable"; }
    // A store over the folder that reports unreadable files into `reports`.
    std::unique_ptr<Persistence> Open() {
        return std::make_unique<Persistence>(
            folder, [this](const std::string& message) { reports.push_back(message); });
    }

    fs::path folder;
    std::vector<std::string> reports;
};

TEST_F(PersistenceTest, FirstRunStoresEachDefaultAndTheFirstSaveWritesThem) {
    auto store = Open();
    EXPECT_EQ(store->GetData<std::int32_t>(CommonData::LevelIndex, 3), 3);
    EXPECT_EQ(store->GetData(CommonData::Player, "PlayerDefault"), "PlayerDefault");
    EXPECT_TRUE(store->GetData<bool>(6, true));
    auto lives = std::make_shared<Lives>();
    lives->TimerStartTime.binaryValue =
        engine::NrbfDateTime::FromTicks(638082254450000000, 1).Binary;
    EXPECT_EQ(store->GetData(17, lives), lives) << "the default is the object the store holds";
    EXPECT_FALSE(fs::exists(File()));

    lives->Lives = 4;  // changed in place after it was handed out
    store->GetData<std::int32_t>(CommonData::SoftCurrency, 250);
    store->Save();
    ASSERT_TRUE(fs::exists(File()));

    auto reloaded = Open();
    EXPECT_EQ(reloaded->GetData<std::int32_t>(CommonData::LevelIndex, 0), 3);
    EXPECT_EQ(reloaded->GetData<std::int32_t>(CommonData::SoftCurrency, 0), 250);
    EXPECT_EQ(reloaded->GetData(CommonData::Player, "other"), "PlayerDefault");
    EXPECT_TRUE(reloaded->GetData<bool>(6, false));
    const auto read = reloaded->GetData(17, std::make_shared<Lives>());
    EXPECT_EQ(read->Lives, 4);
    EXPECT_EQ(read->TimerStartTime.binaryValue, lives->TimerStartTime.binaryValue);
    EXPECT_EQ(reloaded->GetData(17, std::make_shared<Lives>()), read) << "one object per key";
    EXPECT_TRUE(reports.empty());
}

TEST_F(PersistenceTest, TheTimerServiceRecordKeepsItsCountdownsAcrossRuns) {
    using korvel::Commons::TimerSystem::PersistentTimerRecord;
    using korvel::Commons::TimerSystem::TimerSystemPersistenceData;
    const engine::DateTime start =
        engine::DateTime::FromBinary(engine::NrbfDateTime::FromTicks(638505760890000000, 1).Binary);
    {
        auto store = Open();
        auto timers = store->GetData(12, std::make_shared<TimerSystemPersistenceData>());
        timers->persistentTimersData.emplace_back("lives-refill", start);
        store->Save();
    }
    const auto timers = Open()->GetData(12, std::make_shared<TimerSystemPersistenceData>());
    ASSERT_EQ(timers->persistentTimersData.size(), 1u);
    EXPECT_EQ(timers->persistentTimersData[0].id, "lives-refill");
    EXPECT_EQ(timers->persistentTimersData[0].startTime.binaryValue, start.ToBinary());
}

// Each write goes into the memory of the one before: a save that grows past it, then
// shrinks, comes out as the same bytes a store writing it for the first time makes.
TEST_F(PersistenceTest, WritesThatGrowAndShrinkEachWriteExactlyTheirOwnBytes) {
    auto store = Open();
    auto expected = [this](const std::string& text) {
        const fs::path other = folder / "fresh";
        fs::create_directories(other);
        Persistence fresh(other);
        fresh.SetData<std::string>(16, text);
        fresh.Save();
        return ReadBytes(other / "playerData.dat");
    };
    for (const std::size_t length : {10u, 40000u, 100000u, 3u, 60000u}) {
        SCOPED_TRACE(length);
        const std::string text(length, 'k');
        store->SetData<std::string>(16, text);
        store->Save();
        store->ResetHasUsedTheFrame();
        EXPECT_EQ(ReadBytes(File()), expected(text));
    }
}

TEST_F(PersistenceTest, SetDataChangesMemoryOnly) {
    auto store = Open();
    store->SetData<std::int32_t>(CommonData::LevelIndex, 1);
    store->Save();
    const Bytes saved = ReadBytes(File());
    store->ResetHasUsedTheFrame();

    store->SetData<std::int32_t>(CommonData::LevelIndex, 2);
    store->SetData(17, std::make_shared<Lives>());
    EXPECT_EQ(store->GetData<std::int32_t>(CommonData::LevelIndex, 0), 2);
    EXPECT_EQ(ReadBytes(File()), saved);
    EXPECT_EQ(Open()->GetData<std::int32_t>(CommonData::LevelIndex, 0), 1);
}

TEST_F(PersistenceTest, ReadingAKeyAsAnotherTypeIsAnInvalidCast) {
    auto store = Open();
    store->SetData<std::int32_t>(1, 5);
    store->SetData(2, "text");
    store->SetData(3, std::make_shared<XYHolder>());
    store->SetData(4, std::shared_ptr<XYHolder>());
    EXPECT_THROW(store->GetData(1, "x"), InvalidCastError);
    EXPECT_THROW(store->GetData<bool>(1, false), InvalidCastError);
    EXPECT_THROW(store->GetData<std::int32_t>(2, 0), InvalidCastError);
    EXPECT_THROW(store->GetData(3, std::make_shared<Lives>()), InvalidCastError);
    EXPECT_THROW(store->GetData<std::int32_t>(3, 0), InvalidCastError);
    EXPECT_THROW(store->GetData(1, std::make_shared<XYHolder>()), InvalidCastError);
    EXPECT_EQ(store->GetData(4, std::make_shared<XYHolder>()), nullptr) << "a stored null";
}

TEST_F(PersistenceTest, ASecondSaveInAFrameIsWrittenInTheNextFrame) {
    auto store = Open();
    auto level = [&] { return Open()->GetData<std::int32_t>(CommonData::LevelIndex, -1); };

    // Frame 1: two requests, one write.
    store->SetData<std::int32_t>(CommonData::LevelIndex, 1);
    store->Save();
    EXPECT_TRUE(store->HasUsedTheFrame());
    store->SetData<std::int32_t>(CommonData::LevelIndex, 2);
    store->Save();
    EXPECT_EQ(level(), 1);
    store->ResetHasUsedTheFrame();
    EXPECT_EQ(level(), 1) << "frame 1 has written already";

    // Frame 2: nobody asks again, the waiting request is written.
    store->ResetHasUsedTheFrame();
    EXPECT_EQ(level(), 2);

    // Frame 3: a request with no write before it writes at once.
    store->SetData<std::int32_t>(CommonData::LevelIndex, 3);
    store->Save();
    EXPECT_EQ(level(), 3);
}

TEST_F(PersistenceTest, PauseWritesARequestThatWouldWaitForTheNextFrame) {
    auto store = Open();
    store->SetData<std::int32_t>(CommonData::LevelIndex, 1);
    store->Save();
    store->SetData<std::int32_t>(CommonData::LevelIndex, 2);
    store->Save();  // waits: this frame has written
    EXPECT_EQ(Open()->GetData<std::int32_t>(CommonData::LevelIndex, -1), 1);
    store->SaveOnPauseOrQuit();
    EXPECT_EQ(Open()->GetData<std::int32_t>(CommonData::LevelIndex, -1), 2);

    store->SetData<std::int32_t>(CommonData::LevelIndex, 3);
    store->SaveOnPauseOrQuit();  // quitting, in the same frame again
    EXPECT_EQ(Open()->GetData<std::int32_t>(CommonData::LevelIndex, -1), 3);
}

TEST_F(PersistenceTest, WhileWritesAreHeldNothingReachesTheFileAndTheRequestWaits) {
    auto store = Open();
    store->SetData<std::int32_t>(CommonData::LevelIndex, 1);
    store->Save();
    const Bytes saved = ReadBytes(File());
    store->ResetHasUsedTheFrame();

    store->HoldFileWrites(true);
    store->SetData<std::int32_t>(CommonData::LevelIndex, 2);
    // Every kind of write only keeps the request: an ordinary save, the late-frame step,
    // and the save of going into pause or quitting.
    store->Save();
    store->ResetHasUsedTheFrame();
    store->SaveOnPauseOrQuit();
    store->ResetHasUsedTheFrame();
    EXPECT_EQ(ReadBytes(File()), saved);

    // Once the hold ends, the next late-frame step writes what was asked for.
    store->HoldFileWrites(false);
    EXPECT_EQ(ReadBytes(File()), saved);
    store->ResetHasUsedTheFrame();
    EXPECT_EQ(Open()->GetData<std::int32_t>(CommonData::LevelIndex, -1), 2);
}

TEST_F(PersistenceTest, BytesAfterTheEndRecordAreIgnoredAndNotKept) {
    Bytes longer = Fixture("plovets_save.dat");
    longer.insert(longer.end(), 300, 0xAB);  // what a longer earlier save left behind
    WriteBytes(File(), longer);
    auto store = Open();
    EXPECT_EQ(store->GetData<std::int32_t>(CommonData::LevelIndex, 0), 12);
    store->Save();
    EXPECT_EQ(ReadBytes(File()), Fixture("plovets_save.dat"));
    EXPECT_TRUE(reports.empty());
}

// A save file written by the .NET formatter, with a record class nobody knows,
// comes back byte for byte whether or not its known record was turned into C++.
TEST_F(PersistenceTest, ASaveWithAnUnknownRecordIsWrittenBackUnchanged) {
    for (bool useTheRecord : {false, true}) {
        WriteBytes(File(), Fixture("dotnet_save.dat"));
        auto store = Open();
        if (useTheRecord) {
            auto record = store->GetData(17, std::make_shared<EveryField>());
            EXPECT_EQ(*record, nrbf_test::FixtureRecord());
        }
        store->Save();
        EXPECT_EQ(ReadBytes(File()), Fixture("dotnet_save.dat")) << useTheRecord;
    }
}

TEST_F(PersistenceTest, AnUnreadableFileIsKeptAsideNotOverwritten) {
    const Bytes whole = Fixture("dotnet_save.dat");
    const Bytes truncated(whole.begin(), whole.begin() + 700);
    const Bytes notADictionary = engine::NrbfWriter::Write(engine::NrbfValue(std::string("hello")));
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"garbage", {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'}},
        {"empty", {}},
        {"truncated", truncated},
        {"another root", notADictionary},
    };
    for (const auto& [what, contents] : cases) {
        SCOPED_TRACE(what);
        reports.clear();
        WriteBytes(File(), contents);
        auto store = Open();
        EXPECT_EQ(store->GetData<std::int32_t>(CommonData::LevelIndex, 7), 7);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("playerData.dat"), std::string::npos) << reports[0];
        EXPECT_EQ(ReadBytes(File()), contents) << "loading leaves the file alone";

        store->Save();
        EXPECT_EQ(ReadBytes(Aside()), contents) << "the newest unreadable file is kept";
        EXPECT_EQ(Open()->GetData<std::int32_t>(CommonData::LevelIndex, 0), 7);
        store->ResetHasUsedTheFrame();
        store->Save();
        EXPECT_EQ(ReadBytes(Aside()), contents) << "only the first write moves the file aside";
    }
}

TEST_F(PersistenceTest, ARecordThatDoesNotFitItsClassIsKeptAsideAndStartsAfresh) {
    // Key 17 holds an XYHolder whose x is a string; key 10000 is fine.
    auto broken = engine::NrbfRecordCodec::Encode(XYHolder{1, 2});
    auto info = std::make_shared<engine::NrbfClassInfo>(*broken->Class);
    info->Members[0].Type = engine::NrbfBinaryType::String;
    broken->Class = info;
    broken->Values[0] = std::string("one");
    const Bytes file = engine::NrbfWriter::Write(
        engine::NrbfDictionary::Build({{CommonData::LevelIndex, std::int32_t{5}}, {17, broken}}));
    WriteBytes(File(), file);

    auto store = Open();
    EXPECT_EQ(store->GetData<std::int32_t>(CommonData::LevelIndex, 0), 5);
    auto fresh = std::make_shared<XYHolder>(XYHolder{9, 9});
    EXPECT_EQ(store->GetData(17, fresh), fresh);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("key 17"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("XYHolder.x"), std::string::npos) << reports[0];

    store->Save();
    EXPECT_EQ(ReadBytes(Aside()), file);
    EXPECT_EQ(*Open()->GetData(17, std::make_shared<XYHolder>()), (XYHolder{9, 9}));
}

// One flipped bit in a member name ('x' as 'X') is damage, read from the file's own tables:
// the record is set aside and the file kept, as for a wrong type; a record that merely lacks
// a member (written before the field existed) reads with that field's default.
TEST_F(PersistenceTest, ARecordWithAMisspeltMemberIsKeptAsideAndOneLackingAMemberIsRead) {
    auto misspelt = engine::NrbfRecordCodec::Encode(XYHolder{1, 2});
    auto info = std::make_shared<engine::NrbfClassInfo>(*misspelt->Class);
    info->Members[0].Name = "X";
    misspelt->Class = info;
    auto older = engine::NrbfRecordCodec::Encode(XYHolder{3, 4});
    auto olderInfo = std::make_shared<engine::NrbfClassInfo>(*older->Class);
    olderInfo->Members.erase(olderInfo->Members.begin());
    older->Class = olderInfo;
    older->Values.erase(older->Values.begin());
    const Bytes file = engine::NrbfWriter::Write(engine::NrbfDictionary::Build(
        {{CommonData::LevelIndex, std::int32_t{5}}, {17, misspelt}}));
    WriteBytes(File(), file);

    auto store = Open();
    auto fresh = std::make_shared<XYHolder>(XYHolder{9, 9});
    EXPECT_EQ(store->GetData(17, fresh), fresh);
    EXPECT_EQ(store->GetData<std::int32_t>(CommonData::LevelIndex, 0), 5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("key 17"), std::string::npos) << reports[0];
    EXPECT_NE(reports[0].find("has no field 'X'"), std::string::npos) << reports[0];
    store->Save();
    EXPECT_EQ(ReadBytes(Aside()), file) << "kept byte for byte";

    fs::remove(Aside());
    reports.clear();
    WriteBytes(File(), engine::NrbfWriter::Write(engine::NrbfDictionary::Build({{17, older}})));
    auto reopened = Open();
    EXPECT_EQ(*reopened->GetData(17, std::make_shared<XYHolder>()), (XYHolder{0, 4}));
    EXPECT_TRUE(reports.empty());
    reopened->Save();
    EXPECT_FALSE(fs::exists(Aside()));
}

TEST_F(PersistenceTest, AWriteThatCannotFinishLeavesTheOldFile) {
    auto store = Open();
    store->SetData<std::int32_t>(CommonData::LevelIndex, 1);
    store->Save();
    EXPECT_FALSE(fs::exists(folder / "playerData.dat.tmp"));
    store->ResetHasUsedTheFrame();

    fs::create_directory(folder / "playerData.dat.tmp");  // the temporary cannot be created
    store->SetData<std::int32_t>(CommonData::LevelIndex, 2);
    store->Save();  // reported, not thrown: the game plays on
    EXPECT_TRUE(store->HasUsedTheFrame()) << "no second attempt in this frame";
    EXPECT_TRUE(store->IsProgressUnsaved());
    EXPECT_NE(store->SaveFailure().find("playerData.dat.tmp"), std::string::npos);
    EXPECT_EQ(Open()->GetData<std::int32_t>(CommonData::LevelIndex, 0), 1);

    // A temporary left by a crash is ignored and replaced.
    fs::remove(folder / "playerData.dat.tmp");
    WriteBytes(folder / "playerData.dat.tmp", {1, 2, 3});
    EXPECT_EQ(Open()->GetData<std::int32_t>(CommonData::LevelIndex, 0), 1);
    store->ResetHasUsedTheFrame();
    store->Save();
    EXPECT_EQ(Open()->GetData<std::int32_t>(CommonData::LevelIndex, 0), 2);
    EXPECT_FALSE(fs::exists(folder / "playerData.dat.tmp"));
    EXPECT_FALSE(store->IsProgressUnsaved());
}

// A folder where nothing can be written: the player is told once, every
// later write tries again, and a file the store could not read is never
// written over.
TEST_F(PersistenceTest, WritesThatFailAreReportedOnceAndNeverReplaceAnUnreadableFile) {
    const Bytes unreadable = {'n', 'o', 't', ' ', 'a', ' ', 's', 'a', 'v', 'e'};
    WriteBytes(File(), unreadable);
    fs::create_directory(Aside());  // the unreadable copy's name is taken
    auto store = Open();
    reports.clear();
    for (int frame = 0; frame < 3; ++frame) {
        store->SetData<std::int32_t>(CommonData::LevelIndex, frame);
        EXPECT_NO_THROW(store->Save());
        store->ResetHasUsedTheFrame();
    }
    EXPECT_NO_THROW(store->SaveOnPauseOrQuit());
    EXPECT_EQ(ReadBytes(File()), unreadable);
    EXPECT_TRUE(store->IsProgressUnsaved());
    ASSERT_EQ(reports.size(), 1u) << "told once";
    EXPECT_NE(reports[0].find("progress is not being saved"), std::string::npos) << reports[0];

    // Once the name is free the file goes aside and the progress is written.
    fs::remove(Aside());
    store->SaveOnPauseOrQuit();
    EXPECT_EQ(ReadBytes(Aside()), unreadable);
    EXPECT_EQ(Open()->GetData<std::int32_t>(CommonData::LevelIndex, -1), 2);
    EXPECT_FALSE(store->IsProgressUnsaved());
}

// Opening a FIFO for reading would wait for a writer for ever; a folder or a
// FIFO where the save belongs is unreadable and kept aside like any other.
TEST_F(PersistenceTest, ASaveThatIsNotARegularFileIsKeptAsideWithoutWaiting) {
    for (const char* kind : {"fifo", "folder"}) {
        SCOPED_TRACE(kind);
        fs::remove_all(File());
        fs::remove_all(Aside());
        reports.clear();
        if (std::string(kind) == "fifo") {
            ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
        } else {
            fs::create_directory(File());
        }
        auto store = Open();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_NE(reports[0].find("cannot be read"), std::string::npos) << reports[0];
        store->SetData<std::int32_t>(CommonData::LevelIndex, 4);
        store->Save();
        EXPECT_EQ(fs::status(Aside()).type(), std::string(kind) == "fifo"
                                                  ? fs::file_type::fifo
                                                  : fs::file_type::directory);
        EXPECT_EQ(Open()->GetData<std::int32_t>(CommonData::LevelIndex, -1), 4);
    }
}

// A value the game cannot use is set aside where it is read: reported with
// its key and what is wrong, replaced by the default, the rest of the save
// kept, and the file as loaded kept as the unreadable copy, even when a write
// of this run has already replaced it.
TEST_F(PersistenceTest, AValueTheGameCannotUseIsSetAsideAndTheLoadedFileKept) {
    auto negative = [](const std::int32_t& value) -> std::optional<std::string> {
        if (value < 0)
            return "level index " + std::to_string(value) + " is negative";
        return std::nullopt;
    };
    struct Case {
        const char* what;
        engine::NrbfValue stored;
        const char* expected;  // in the report
    };
    const std::vector<Case> cases = {
        {"text for a number", std::string("twelve"), "holds String"},
        {"a record for a number", engine::NrbfRecordCodec::Encode(XYHolder{1, 2}),
         "holds class"},
        {"a refused number", std::int32_t{-3}, "level index -3 is negative"},
    };
    for (bool writtenFirst : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (writtenFirst ? ", after a write" : ""));
            fs::remove_all(Aside());
            reports.clear();
            const Bytes file = engine::NrbfWriter::Write(engine::NrbfDictionary::Build(
                {{CommonData::LevelIndex, c.stored}, {6, true}}));
            WriteBytes(File(), file);
            auto store = Open();
            if (writtenFirst) {
                store->Save();
                store->ResetHasUsedTheFrame();
            }
            EXPECT_EQ(store->GetCheckedData<std::int32_t>(CommonData::LevelIndex, 0, negative), 0);
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_NE(reports[0].find("key 10000"), std::string::npos) << reports[0];
            EXPECT_NE(reports[0].find(c.expected), std::string::npos) << reports[0];
            store->Save();
            EXPECT_EQ(ReadBytes(Aside()), file);
            auto reopened = Open();
            EXPECT_EQ(reopened->GetData<std::int32_t>(CommonData::LevelIndex, -1), 0);
            EXPECT_TRUE(reopened->GetData<bool>(6, false)) << "the rest is kept";
        }
    }
}

TEST_F(PersistenceTest, ARecordOfAnotherClassIsSetAsideAndARefusedRecordToo) {
    const Bytes file = engine::NrbfWriter::Write(engine::NrbfDictionary::Build(
        {{17, engine::NrbfRecordCodec::Encode(XYHolder{1, 2})},
         {18, engine::NrbfRecordCodec::Encode(XYHolder{-1, 2})}}));
    WriteBytes(File(), file);
    auto store = Open();
    auto fresh = std::make_shared<Lives>();
    EXPECT_EQ(store->GetCheckedData(17, fresh), fresh);
    auto origin = std::make_shared<XYHolder>();
    EXPECT_EQ(store->GetCheckedData<XYHolder>(
                  18, origin,
                  [](const XYHolder& xy) -> std::optional<std::string> {
                      return xy.x < 0 ? std::optional<std::string>("x is negative") : std::nullopt;
                  }),
              origin);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("key 17"), std::string::npos) << reports[0];
    EXPECT_NE(reports[1].find("XYHolder.x is negative"), std::string::npos) << reports[1];
    EXPECT_EQ(store->GetData(17, std::make_shared<Lives>()), fresh) << "the default took the key";
    store->Save();
    EXPECT_EQ(ReadBytes(Aside()), file);
}

TEST_F(PersistenceTest, InitializeLoadsTheFileAgain) {
    auto store = Open();
    store->SetData<std::int32_t>(CommonData::LevelIndex, 1);
    store->Save();
    store->SetData<std::int32_t>(CommonData::LevelIndex, 2);
    store->SetData(99, "only in memory");
    store->Initialize();
    EXPECT_EQ(store->GetData<std::int32_t>(CommonData::LevelIndex, 0), 1);
    EXPECT_EQ(store->GetData(99, "default"), "default");
}

// The process-wide store: one per process, so this is the only test that makes it.
TEST_F(PersistenceTest, TheProcessWideStoreLoadsFromTheDataFolderOnFirstUse) {
    WriteBytes(File(), Fixture("plovets_save.dat"));
    engine::Application::SetPersistentDataPath(folder.string());
    Persistence& store = Persistence::Instance();
    EXPECT_EQ(&store, &Persistence::Instance());
    EXPECT_EQ(store.FilePath(), File());
    EXPECT_EQ(store.GetData<std::int32_t>(CommonData::LevelIndex, 0), 12);
}

class PersistenceControllerTest : public engine::testing::EngineFixture {
protected:
    PersistenceControllerTest()
        : folder(fs::temp_directory_path() /
                 ("plovets-controller-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder);
    }
    ~PersistenceControllerTest() override { fs::remove_all(folder); }
    fs::path folder;
};

TEST_F(PersistenceControllerTest, GoingIntoPauseWritesTheStoreEvenAfterThisFramesWrite) {
    Persistence store(folder);
    engine::GameObject::Create("Persistence").AddComponent<PersistenceController>(store);
    auto level = [&] {
        return Persistence(folder).GetData<std::int32_t>(CommonData::LevelIndex, -1);
    };

    store.SetData<std::int32_t>(CommonData::LevelIndex, 1);
    store.Save();
    store.SetData<std::int32_t>(CommonData::LevelIndex, 2);
    store.Save();  // waits for the next frame
    platform_.QueuePause(false);
    Step();
    EXPECT_EQ(level(), 1) << "regaining focus writes nothing";

    platform_.QueuePause(true);
    Step();
    EXPECT_EQ(level(), 2);
}

}  // namespace
