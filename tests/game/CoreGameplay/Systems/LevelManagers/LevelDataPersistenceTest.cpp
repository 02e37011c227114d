// The in-progress level record goes through the save store and comes back whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "commons/Persistence/Persistence.h"
#include "game/CoreGameplay/PersistenceData.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelDataPersistence.h"

namespace {

namespace fs = std::filesystem;
using korvel::Commons::Persistence;
using korvel::Plovets::CoreGameplay::PersistenceData;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelDataPersistence;

// Sends a level record through Persistence to disk and reads it back with a second Persistence
// opened on the same folder, so the result has to come from the saved file and not from memory.
// The fixture gives each test its own temporary folder and removes it afterwards. Data is set,
// then saved, and the folder is reopened after that.
class LevelDataPersistenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device random;
        // The random number keeps runs at the same time, or a folder left by a crashed run, from
        // sharing files.
        folder_ = fs::temp_directory_path() / ("plovets-level-record-" + std::to_string(random()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(LevelDataPersistenceTest, TheRecordSurvivesAWriteAndARead) {
    LevelDataPersistence written;
    written.levelName = "Level 12";
    written.phaseIndex = 1;
    written.timeLeft = 42.0f;
    written.plovetPositionHolder = {{2, 3, 0, false}, {0, -1, 4, true}};
    written.indicatedLetters = {{1, 2}};
    written.appVersion = "0.1.0";
    {
        // The inner scope closes the writing store before the folder is reopened.
        Persistence store(folder_);
        store.SetData(PersistenceData::StandardLevelDataPersistence,
                      std::make_shared<LevelDataPersistence>(written));
        store.Save();
    }
    Persistence reopened(folder_);
    // The fallback is an empty record, so a lost entry would show as a difference from written.
    const auto read = reopened.GetData(PersistenceData::StandardLevelDataPersistence,
                                       std::make_shared<LevelDataPersistence>());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(*read, written);
}

TEST_F(LevelDataPersistenceTest, AnEmptyRecordHasNoLevelAndNoPlacements) {
    Persistence store(folder_);
    store.SetData(PersistenceData::StandardLevelDataPersistence,
                  std::make_shared<LevelDataPersistence>());
    store.Save();
    Persistence reopened(folder_);
    const auto read = reopened.GetData(PersistenceData::StandardLevelDataPersistence,
                                       std::make_shared<LevelDataPersistence>());
    EXPECT_EQ(*read, LevelDataPersistence{});
    // The name is optional, and an absent one must come back absent, not as an empty string.
    EXPECT_FALSE(read->levelName.has_value());
}

}  // namespace
