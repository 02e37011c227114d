// Mapping the player's level index to level names, level data and clocks.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/Level/LevelContentLoader.h"
#include "game/Level/PlovetsWorldParameters.h"

#include <fstream>

#include "game/Data/LevelDataException.h"
#include "tests/game/support/TempFolder.h"

namespace {

using korvel::Plovets::Data::LevelDatum;
using korvel::Plovets::Level::PlovetsWorldParameters;

// Gives the order and the level data the same names in the same positions, so levelDataArray[i]
// belongs to order entry i; the repeated-name test relies on that when it edits entry 1. It
// appends without clearing, so the world passed in has to be empty.
void Fill(PlovetsWorldParameters& world, int names, int tutorials) {
    for (int i = 0; i < names; ++i) {
        const std::string name = "L" + std::to_string(i);
        world.standardLevelOrderContainer.levelNamesInOrder.push_back(name);
        LevelDatum level;
        level.levelName = name;
        world.standardLevelData.levelDataArray.push_back(level);
    }
    world.tutorialScenesCount = tutorials;
}

TEST(PlovetsWorldParameters, PlaysTutorialsOnceThenCyclesTheRest) {
    PlovetsWorldParameters world;
    Fill(world, 10, 3);
    // With 10 names and 3 tutorials, 7 levels repeat, so an index past the end lands on 3 + (index
    // - 3) % 7: 10 gives 3 + 0 = L3, 16 gives 3 + 6 = L9, and 17 starts the next round at L3.
    const struct {
        int index;
        const char* name;
    } cases[] = {{0, "L0"}, {2, "L2"}, {9, "L9"}, {10, "L3"}, {16, "L9"}, {17, "L3"}};
    for (const auto& c : cases) {
        EXPECT_EQ(world.GetStandardLevelName(c.index), c.name) << c.index;
        EXPECT_EQ(world.GetLevel(c.index).levelName, c.name) << c.index;
    }
    EXPECT_THROW(world.GetStandardLevelName(-1), std::out_of_range);
}

TEST(PlovetsWorldParameters, RejectsAnOrderWithoutRepeatingLevelsAndUnknownNames) {
    PlovetsWorldParameters world;
    // All three names are tutorials, so the repeating part has length zero: index 2 is still
    // readable, while index 3 has nothing to wrap onto and has to throw.
    Fill(world, 3, 3);
    EXPECT_EQ(world.GetStandardLevelName(2), "L2");
    EXPECT_THROW(world.GetStandardLevelName(3), std::out_of_range);

    PlovetsWorldParameters missing;
    Fill(missing, 2, 0);
    // Index 2 is inside the order, so the throw must come from looking up a name that has no level
    // data, not from the index.
    missing.standardLevelOrderContainer.levelNamesInOrder.push_back("Nowhere");
    EXPECT_THROW(missing.GetLevel(2), std::out_of_range);
}

TEST(PlovetsWorldParameters, ALevelWithoutClockIsUntimed) {
    PlovetsWorldParameters world;
    Fill(world, 2, 0);
    world.timeLimitedLevelsData.levelTimeData.LevelTimeDataArray.push_back({"L1", 90, 40, 20});
    EXPECT_EQ(world.GetLevelTimeDatum("L1").timeLimit, 90);
    // A missing clock entry is an ordinary answer, not an error: the datum comes back with the
    // requested name and zeros.
    const auto untimed = world.GetLevelTimeDatum("L0");
    EXPECT_EQ(untimed.levelName, "L0");
    EXPECT_EQ(untimed.timeLimit, 0);
    EXPECT_EQ(untimed.firstThreshold, 0);
}

TEST(PlovetsWorldParameters, RepeatedNamesAreRejected) {
    PlovetsWorldParameters world;
    Fill(world, 2, 0);
    world.standardLevelData.levelDataArray[1].levelName = "L0";
    EXPECT_THROW(world.Initialize(), std::invalid_argument);
}

TEST(PlovetsWorldParameters, TheShippedCatalogueLoadsWithItsTutorialsFirst) {
    PlovetsWorldParameters world;
    korvel::Plovets::Level::LevelContentLoader::Load(
        std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels", world);
    ASSERT_GT(world.tutorialScenesCount, 0);
    EXPECT_EQ(world.GetStandardLevelName(0).rfind("Tutorial_", 0), 0u);
    EXPECT_GE(world.standardLevelData.levelDataArray.size(), 120u);
    // An index equal to the order's size is the first one past the end, so it must land on the
    // first level after the tutorials, whatever the shipped counts are.
    const int count = static_cast<int>(world.standardLevelOrderContainer.levelNamesInOrder.size());
    EXPECT_EQ(world.GetLevel(count).levelName,
              world.GetStandardLevelName(world.tutorialScenesCount));
}

TEST(LevelContentLoader, AnOrderThatCannotCycleOrNamesAMissingLevelNamesTheFileAndField) {
    const struct {
        const char* name;
        const char* file;
        const char* text;
        // The file the error has to blame, which can differ from the one overwritten: emptying the
        // order is reported against tutorialScenesCount in PlovetsWorldParameters.json.
        const char* badFile;
        const char* field;
    } cases[] = {
        {"no names after the tutorials", "PlovetsWorldParameters.json",
         R"({"tutorialScenesCount":3,"levelSceneName":"Level"})", "PlovetsWorldParameters.json",
         "tutorialScenesCount"},
        {"an empty order", "LevelOrderContainer.json", R"({"levelNamesInOrder":[]})",
         "PlovetsWorldParameters.json", "tutorialScenesCount"},
        {"a name without level data", "LevelOrderContainer.json",
         R"({"levelNamesInOrder":["Tutorial_01","Tutorial_02","Tutorial_03","Level_001","Nowhere"]})",
         "LevelOrderContainer.json", "levelNamesInOrder[4]"},
        {"a time limit for no level", "TimeLimitedLevelsData.json",
         R"({"levelTimeData":{"LevelTimeDataArray":[{"levelName":"Nowhere","timeLimit":60}]}})",
         "TimeLimitedLevelsData.json", "levelTimeData.LevelTimeDataArray[0].levelName"},
    };
    const auto shipped = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels";
    for (const auto& c : cases) {
        game_test::TempFolder folder;
        std::filesystem::copy(shipped, folder.Path(), std::filesystem::copy_options::recursive);
        // Three tutorials leave nothing to cycle only if the order holds just three names, so this
        // case shortens the order too. The temporary stream closes at the end of its statement,
        // which writes the text out before Load reads it.
        if (std::string(c.file) == "PlovetsWorldParameters.json") {
            std::ofstream(folder.Path() / "LevelOrderContainer.json")
                << R"({"levelNamesInOrder":["Tutorial_01","Tutorial_02","Tutorial_03"]})";
        }
        std::ofstream(folder.Path() / c.file) << c.text;
        PlovetsWorldParameters world;
        try {
            korvel::Plovets::Level::LevelContentLoader::Load(folder.Path(), world);
            ADD_FAILURE() << c.name;
        } catch (const korvel::Plovets::Data::LevelDataException& error) {
            // The field must match exactly, the file only as a substring, so File() may carry the
            // temporary folder's path.
            EXPECT_EQ(error.Field(), c.field) << c.name;
            EXPECT_NE(error.File().find(c.badFile), std::string::npos)
                << c.name << ": " << error.File();
        }
    }
}

}  // namespace
