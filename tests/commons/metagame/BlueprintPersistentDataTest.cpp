// The bookstore's saved record: its members in the order the .NET class
// declares them, records written by the .NET formatter (with and without the
// member added later) read through the real save store, written back byte
// for byte, and a record changed in play surviving a save and a reload.
#include "commons/metagame/blueprint/BlueprintPersistentData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "commons/Persistence/Persistence.h"
#include "engine/serialization/NrbfObject.h"
#include "engine/serialization/NrbfRecordCodec.h"

namespace korvel::Commons::MetaGame::Blueprint {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Strings = std::vector<std::string>;

// Checks the bookstore record against its saved form, from the order of its members to whole files
// passed through the save store. A test installs a fixture or starts with an empty folder, opens a
// store, asks for the record under one key and compares its lists; the writing tests then save and
// look at the bytes or reopen the file. The store gives back a live record, so changes made to it
// are picked up by the next save. Each test works in its own temporary folder.
constexpr std::int32_t Key = 900;

Bytes ReadBytes(const fs::path& path) {
    // Binary mode keeps line-ending translation from altering bytes, which the comparison of whole
    // files depends on.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

Bytes Fixture(const char* name) {
    return ReadBytes(fs::path(PLOVETS_TEST_DATA_DIR) / "nrbf" / name);
}

// Keeps the members in their encoded order, so comparing two lists also checks the sequence.
Strings MemberNames(const engine::NrbfObject& object) {
    Strings names;
    for (const auto& member : object.Class->Members) {
        names.push_back(member.Name);
    }
    return names;
}

class BlueprintPersistentDataTest : public ::testing::Test {
protected:
    // The random suffix keeps test processes running at the same time from sharing, and then
    // deleting, one another's folder.
    void SetUp() override {
        std::random_device random;
        folder = fs::temp_directory_path() / ("plovets-bookstore-record-" + std::to_string(random()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path File() const { return folder / "playerData.dat"; }
    // Builds a new store on the same folder at each call, so reopening reads from disk. Messages
    // from the store are gathered in reports, where an empty list means that it complained about
    // nothing.
    std::unique_ptr<Persistence> Open() {
        return std::make_unique<Persistence>(
            folder, [this](const std::string& message) { reports.push_back(message); });
    }
    void Install(const char* fixture) {
        const Bytes bytes = Fixture(fixture);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a store opens it. An earlier fixture of the same name is overwritten.
        std::ofstream(File(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }
    // The fallback handed to the store for a key it cannot find, initialised like a new player's
    // record.
    std::shared_ptr<BlueprintPersistentData> Fresh() {
        auto record = std::make_shared<BlueprintPersistentData>();
        record->Init();
        return record;
    }

    fs::path folder;
    std::vector<std::string> reports;
};

TEST_F(BlueprintPersistentDataTest, MembersAreWrittenInTheOrderOfTheDotNetClass) {
    BlueprintPersistentData record;
    record.Init();
    // Gives the list of placed items one element, so the record is encoded with an object in it.
    record.ActiveItemList().push_back(std::make_shared<CurrentItemData>());
    const auto encoded = engine::NrbfRecordCodec::Encode(record);
    // The order is part of the format: moving a member changes the bytes written, even when the
    // names and values stay the same.
    EXPECT_EQ(MemberNames(*encoded),
              (Strings{"stagesUnderConstruction", "unlockableItems", "unlockedStages",
                       "activeItems", "lastCameraPosition", "hasEverLaunchedMeta"}));
    const auto item = engine::NrbfRecordCodec::Encode(CurrentItemData{});
    EXPECT_EQ(MemberNames(*item), (Strings{"itemId", "containerId", "customizationOptionId",
                                           "ownedCustomizations"}));
    const auto vector = engine::NrbfRecordCodec::Encode(SerializableVector3{});
    EXPECT_EQ(MemberNames(*vector), (Strings{"x", "y", "z"}));
}

// Both fixtures hold the same bookstore; the older class had no
// hasEverLaunchedMeta, which then reads false.
TEST_F(BlueprintPersistentDataTest, ADotNetRecordReadsWithOrWithoutTheLaterMember) {
    const struct {
        const char* fixture;
        bool launched;
    } cases[] = {{"dotnet_bookstore.dat", true}, {"dotnet_bookstore_old.dat", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        Install(c.fixture);
        // A new store for each fixture; the previous one goes out of scope with its loop turn, so
        // its data cannot be mistaken for this file's.
        auto store = Open();
        auto record = store->GetCheckedData<BlueprintPersistentData>(Key, Fresh());
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(record->StagesUnderConstructionList(), Strings{"Section_2"});
        EXPECT_TRUE(record->UnlockableItemList().empty());
        EXPECT_EQ(record->UnlockedStageList(), Strings{"Section_1"});
        // Ends the test before the indexed reads below if an item is missing.
        ASSERT_EQ(record->ActiveItemList().size(), 2U);
        const CurrentItemData& counter = *record->ActiveItemList()[0];
        EXPECT_EQ(counter.itemId, "counter");
        EXPECT_EQ(counter.containerId, "Section_1/counter");
        EXPECT_EQ(counter.customizationOptionId, "walnut");
        // The owned names are copied into a vector because their own container is of another type.
        EXPECT_EQ(Strings(counter.ownedCustomizations.begin(), counter.ownedCustomizations.end()),
                  (Strings{"oak", "walnut"}));
        EXPECT_EQ(record->ActiveItemList()[1]->containerId, "Section_2/armchair");
        ASSERT_TRUE(record->LastCameraPosition().has_value());
        // Exact comparison works because 1.5, 12 and -7.25 have exact binary forms.
        EXPECT_EQ(*record->LastCameraPosition(), engine::Vector3(1.5f, 12.0f, -7.25f));
        EXPECT_EQ(record->HasEverLaunchedMeta(), c.launched);
        // A different key in the same file: reading the bookstore leaves its neighbour readable.
        EXPECT_EQ(store->GetData<std::string>(16, ""), "not the bookstore");
    }
}

// What the formatter wrote comes back byte for byte once the record has
// been turned into its C++ type and written from its lists.
TEST_F(BlueprintPersistentDataTest, TheDotNetFileIsWrittenBackByteForByte) {
    Install("dotnet_bookstore.dat");
    auto store = Open();
    // Asking for the record turns the stored object into its C++ type, so the save below has to
    // encode it again.
    auto record = store->GetData<BlueprintPersistentData>(Key, Fresh());
    ASSERT_EQ(record->ActiveItemList().size(), 2U);
    store->SaveOnPauseOrQuit();
    EXPECT_EQ(ReadBytes(File()), Fixture("dotnet_bookstore.dat"));
}

TEST_F(BlueprintPersistentDataTest, ChangesToTheListsSurviveASaveAndAReload) {
    {
        // The inner block destroys this store and its record before the reload, so the later
        // values can come from the file alone.
        auto store = Open();
        auto record = store->GetCheckedData<BlueprintPersistentData>(Key, Fresh());
        // No file exists yet, so this is the fallback record, which has no camera position.
        EXPECT_FALSE(record->LastCameraPosition().has_value());
        record->UnlockedStageList().push_back("Section_1");
        record->StagesUnderConstructionList().push_back("Section_2");
        auto placed = std::make_shared<CurrentItemData>();
        placed->itemId = "rug";
        placed->containerId = "Section_2/rug";
        placed->customizationOptionId = "blue";
        placed->ownedCustomizations = {"red", "blue"};
        // The list holds the same object as placed, so a later change through placed also changes
        // the record in memory.
        record->ActiveItemList().push_back(placed);
        record->SetLastCameraPosition({2.0f, 3.0f, 4.0f});
        record->SetHasEverLaunchedMeta(true);
        store->SaveOnPauseOrQuit();
        // An option changed after the write is in memory only until the next one.
        placed->customizationOptionId = "ochre";
    }
    auto store = Open();
    auto record = store->GetCheckedData<BlueprintPersistentData>(Key, Fresh());
    EXPECT_EQ(record->UnlockedStageList(), Strings{"Section_1"});
    EXPECT_EQ(record->StagesUnderConstructionList(), Strings{"Section_2"});
    ASSERT_EQ(record->ActiveItemList().size(), 1U);
    // Still blue: ochre was set after the save, and closing the store did not write it.
    EXPECT_EQ(record->ActiveItemList()[0]->customizationOptionId, "blue");
    EXPECT_EQ(record->ActiveItemList()[0]->ownedCustomizations.size(), 2U);
    EXPECT_EQ(*record->LastCameraPosition(), engine::Vector3(2.0f, 3.0f, 4.0f));
    EXPECT_TRUE(record->HasEverLaunchedMeta());
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace korvel::Commons::MetaGame::Blueprint
