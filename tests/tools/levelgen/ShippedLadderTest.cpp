// The shipped level ladder as a player meets it: the released levels exactly as they were,
// then levels up to 500 that keep the ladder's shape (tutorials first, boards 5 to 7 wide,
// a breather every tenth level, hard and very hard levels, clocks and locks in every band)
// and never show a denied word.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "game/Level/LevelContentLoader.h"
#include "tools/levelgen/DeniedWordList.h"
#include "tools/levelgen/LevelPlanner.h"

namespace {

using korvel::Plovets::Data::LevelDifficulty;
using plovets::tools::LevelPlanner;

const std::filesystem::path kLevels = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels";

class ShippedLadderTest : public ::testing::Test {
protected:
    void SetUp() override {
        korvel::Plovets::Level::LevelContentLoader::Load(kLevels, world);
        world.Initialize();
    }
    const korvel::Plovets::Data::LevelDatum& At(int index) { return world.GetLevel(index); }
    int Pieces(int index) {
        int pieces = 0;
        for (const auto& phase : At(index).phaseData)
            pieces += static_cast<int>(phase.blockDataArray.size());
        return pieces;
    }
    korvel::Plovets::Level::PlovetsWorldParameters world;
};

// A saved level index must mean the level it meant: the released files do not change by a
// byte (FNV-1a over their contents, in order).
TEST_F(ShippedLadderTest, TheReleasedLevelsAreAsTheyWereShipped) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto& order = world.standardLevelOrderContainer.levelNamesInOrder;
    ASSERT_GE(order.size(), static_cast<std::size_t>(LevelPlanner::kReleasedLevels));
    for (int i = 0; i < LevelPlanner::kReleasedLevels; ++i) {
        std::ifstream in(kLevels / "Standard" / (order[static_cast<std::size_t>(i)] + ".json"),
                         std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        ASSERT_FALSE(bytes.empty()) << order[static_cast<std::size_t>(i)];
        for (const unsigned char c : bytes) {
            hash = (hash ^ c) * 1099511628211ull;
        }
    }
    EXPECT_EQ(hash, 17797218519386282640ull) << "a released level changed";
    EXPECT_EQ(order[0], "Tutorial_01");
    EXPECT_EQ(order[3], "Level_001");
    EXPECT_EQ(order[static_cast<std::size_t>(LevelPlanner::kReleasedLevels) - 1], "Level_120");
}

TEST_F(ShippedLadderTest, FiveHundredLevelsKeepTheLaddersShape) {
    const auto& order = world.standardLevelOrderContainer.levelNamesInOrder;
    ASSERT_EQ(world.tutorialScenesCount, LevelPlanner::kTutorialLevels);
    ASSERT_GE(static_cast<int>(order.size()), LevelPlanner::kTutorialLevels + 500);
    EXPECT_EQ(order.size(), world.standardLevelData.levelDataArray.size()) << "the order lists them all";

    std::set<int> widths;
    for (const auto& level : world.standardLevelData.levelDataArray) {
        for (const auto& phase : level.phaseData) {
            const int width = phase.phaseGridData.Width();
            EXPECT_GE(width, 4) << level.levelName;
            EXPECT_LE(width, 7) << level.levelName;
            widths.insert(width);
        }
    }
    // The released boards are 5 to 7 wide; the later ones keep to that.
    EXPECT_EQ(widths, (std::set<int>{5, 6, 7}));

    // Per band of a hundred levels after the first: hard and very hard ones, clocks and locks.
    for (int band = 1; band * 100 < static_cast<int>(order.size()) - LevelPlanner::kTutorialLevels;
         ++band) {
        SCOPED_TRACE("levels " + std::to_string(band * 100 + 1) + " on");
        std::map<LevelDifficulty, int> difficulties;
        int timed = 0, locked = 0;
        for (int n = band * 100 + 1; n <= band * 100 + 100; ++n) {
            const int index = LevelPlanner::kTutorialLevels + n - 1;
            if (index >= static_cast<int>(order.size()))
                break;
            const auto& level = At(index);
            ++difficulties[level.difficulty];
            timed += world.GetLevelTimeDatum(level.levelName).timeLimit > 0 ? 1 : 0;
            for (const auto& phase : level.phaseData)
                locked += phase.lockKeysArray.empty() ? 0 : 1;
        }
        EXPECT_GT(difficulties[LevelDifficulty::Hard], 0);
        EXPECT_GT(difficulties[LevelDifficulty::VeryHard], 0);
        EXPECT_GT(timed, 20);
        EXPECT_GT(locked, 20);
    }

    // Every tenth level after the released ones is a breather: fewer pieces than the levels
    // around it, one phase, no clock and no lock.
    for (int n = 130; n <= 500; n += 10) {
        const int index = LevelPlanner::kTutorialLevels + n - 1;
        if (index + 1 >= static_cast<int>(order.size()))
            break;
        const auto& level = At(index);
        SCOPED_TRACE(level.levelName);
        EXPECT_EQ(level.phaseData.size(), 1u);
        EXPECT_EQ(world.GetLevelTimeDatum(level.levelName).timeLimit, 0);
        EXPECT_TRUE(level.phaseData[0].lockKeysArray.empty());
        EXPECT_LT(Pieces(index), Pieces(index - 1));
        EXPECT_LT(Pieces(index), Pieces(index + 1));
    }
}

TEST_F(ShippedLadderTest, NoLevelAfterTheReleasedOnesShowsADeniedWord) {
    const auto denied = plovets::tools::DeniedWordList::ReadFile(
        std::filesystem::path(PLOVETS_LEVELGEN_DATA_DIR) / "denied-words.txt");
    const auto& order = world.standardLevelOrderContainer.levelNamesInOrder;
    for (std::size_t i = LevelPlanner::kReleasedLevels; i < order.size(); ++i) {
        for (const auto& phase : At(static_cast<int>(i)).phaseData) {
            for (const auto& word : phase.phaseWords)
                EXPECT_EQ(denied.count(word), 0u) << order[i] << ": " << word;
        }
    }
}

}  // namespace
