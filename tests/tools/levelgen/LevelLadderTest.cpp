// The ladder beyond the released levels and the words the generator must never show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tools/levelgen/DeniedWordList.h"
#include "tools/levelgen/LevelPlanner.h"

namespace {

using plovets::tools::DeniedWordList;
using plovets::tools::LevelPlan;
using plovets::tools::LevelPlanner;

// Checks the planned levels and the denied word list. The ladder test takes its plans from
// LevelPlanner::Plans, and the two helpers here sum pieces and keys over a plan's phases, so a
// plan with several phases counts as one total. The word list tests go through
// DeniedWordList::ReadFile, first with a temporary file written on the spot, then with the shipped
// data file.
int Pieces(const LevelPlan& plan) {
    int pieces = 0;
    for (const auto& phase : plan.phases) {
        pieces += phase.maxPieces;
    }
    return pieces;
}

int Keys(const LevelPlan& plan) {
    int keys = 0;
    for (const auto& phase : plan.phases) {
        keys += phase.keys;
    }
    return keys;
}

TEST(LevelLadderTest, TheLateLevelsKeepClimbingWithABreatherEveryTenth) {
    const auto plans = LevelPlanner::Plans();
    ASSERT_EQ(plans.size(),
              static_cast<std::size_t>(LevelPlanner::kTutorialLevels + LevelPlanner::kStandardLevels));
    EXPECT_EQ(plans[LevelPlanner::kReleasedLevels].levelName, "Level_121");
    EXPECT_EQ(plans.back().levelName, "Level_500");

    // Per band of a hundred levels: phases and keys asked for, and how many levels are timed.
    struct Band {
        int phases = 0, keys = 0, timed = 0;
    };
    std::vector<Band> bands(5);
    for (std::size_t i = LevelPlanner::kTutorialLevels; i < plans.size(); ++i) {
        // Level number counted from 1 after the tutorials, so it matches the number in the level's
        // name.
        const int n = static_cast<int>(i) - LevelPlanner::kTutorialLevels + 1;
        const auto& plan = plans[i];
        // The minus 1 keeps a round hundred with the levels before it: n = 100 gives 99 / 100 = 0,
        // n = 101 gives 1.
        auto& band = bands[static_cast<std::size_t>((n - 1) / 100)];
        band.phases += static_cast<int>(plan.phases.size());
        band.keys += Keys(plan);
        band.timed += plan.timed ? 1 : 0;
        if (n > 120 && n % 10 == 0) {
            SCOPED_TRACE(plan.levelName);
            EXPECT_EQ(plan.phases.size(), 1u) << "a breather is one phase";
            EXPECT_FALSE(plan.timed);
            EXPECT_EQ(Keys(plan), 0);
            EXPECT_LT(Pieces(plan), Pieces(plans[i - 1]));
            // The last level is itself a breather with no level after it, so it is measured
            // against the one two places before.
            EXPECT_LT(Pieces(plan), Pieces(plans[i + 1 < plans.size() ? i + 1 : i - 2]));
        }
    }
    // Starting at 2 leaves the first band out of the comparison. Neighbouring bands may tie; a
    // strict rise is asked only from band 1 to band 4.
    for (std::size_t b = 2; b < bands.size(); ++b) {
        SCOPED_TRACE(b);
        EXPECT_GE(bands[b].phases, bands[b - 1].phases);
        EXPECT_GE(bands[b].keys, bands[b - 1].keys);
        EXPECT_GE(bands[b].timed, bands[b - 1].timed);
    }
    EXPECT_GT(bands[4].phases, bands[1].phases);
    EXPECT_GT(bands[4].keys, bands[1].keys);
}

TEST(DeniedWordListTest, ReadsWordsSkipsCommentsAndNamesABadLine) {
    const auto file = std::filesystem::path(testing::TempDir()) / "plovets-denied.txt";
    // The unnamed stream closes at the end of the statement, so the text is written out before
    // ReadFile opens the file.
    std::ofstream(file) << "# unkind\nMORON\n\nTHY\r\n";
    EXPECT_EQ(DeniedWordList::ReadFile(file), (std::set<std::string>{"MORON", "THY"}));

    std::ofstream(file) << "MORON\nthy\n";
    try {
        (void)DeniedWordList::ReadFile(file);
        ADD_FAILURE() << "accepted a lower-case word";
    } catch (const std::runtime_error& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("plovets-denied.txt:2"), std::string::npos) << text;
        EXPECT_NE(text.find("\"thy\""), std::string::npos) << text;
    }
    EXPECT_THROW((void)DeniedWordList::ReadFile(file.string() + ".missing"), std::runtime_error);
}

TEST(DeniedWordListTest, TheShippedListIsReadableAndDeniesTheUnkindWords) {
    const auto denied =
        DeniedWordList::ReadFile(std::filesystem::path(PLOVETS_LEVELGEN_DATA_DIR) / "denied-words.txt");
    for (const char* word : {"MORON", "CUMS", "VOMIT", "HES"}) {
        EXPECT_EQ(denied.count(word), 1u) << word;
    }
}

}  // namespace
