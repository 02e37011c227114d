// The generator's building blocks: tetromino cuts, crossword boards and whole phases.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/CoreGameplay/LevelSystems/Validation/WordList.h"
#include "tools/levelcheck/LevelContentChecker.h"
#include "tools/levelgen/CrosswordBuilder.h"
#include "tools/levelgen/PhaseGenerator.h"
#include "tools/levelgen/PieceCutter.h"

namespace {

using korvel::Plovets::CoreGameplay::LevelSystems::Validation::WordList;
using namespace plovets::tools;

// Lets a test write a board as it looks on the page. The width is taken from the first row, so
// there must be at least one row and none may be shorter than the first.
LetterGrid Board(const std::vector<std::string>& rowsTopFirst) {
    const int height = static_cast<int>(rowsTopFirst.size());
    LetterGrid grid(static_cast<int>(rowsTopFirst[0].size()), height);
    for (int r = 0; r < height; ++r) {
        for (int x = 0; x < grid.Width(); ++x) {
            const char c = rowsTopFirst[static_cast<std::size_t>(r)][static_cast<std::size_t>(x)];
            // The grid counts y from the bottom: of four rows, the first one written lands at y =
            // 3. A dot becomes 0, the value of an empty cell.
            grid.Set(x, height - 1 - r, c == '.' ? 0 : c);
        }
    }
    return grid;
}

TEST(PieceCutter, KnowsTheNineteenTetrominoRotations) {
    // Turned but not mirrored shapes count apart: one for O, two each for I, S and Z, four each
    // for T, L and J, which makes 1 + 6 + 12 = 19.
    EXPECT_EQ(PieceCutter::Shapes().size(), 19u);
    for (const auto& shape : PieceCutter::Shapes()) {
        EXPECT_EQ(shape.size(), 4u);
    }
}

TEST(PieceCutter, PutsEveryLetterNotFixedIntoExactlyOnePiece) {
    // Two crossing words; the fixed C leaves eight letters for two pieces.
    const auto board = Board({"C....", "ARMOR", "T....", "S...."});
    // One flag per cell, stored row by row from the bottom, at index y * width + x; the C is at 3
    // * 5 + 0 = 15.
    std::vector<bool> fixed(static_cast<std::size_t>(board.Width() * board.Height()), false);
    fixed[static_cast<std::size_t>(3 * board.Width())] = true;  // the C at (0, 3)
    std::mt19937 rng(1);
    const auto cut = PieceCutter::CutLetters(board, fixed, 0, 1, 2, rng);
    ASSERT_TRUE(cut);
    // A multiset, because a plain set would hide a letter that two pieces both cover.
    std::multiset<std::pair<int, int>> covered;
    int obstacles = 0;
    for (const auto& piece : cut->pieces) {
        EXPECT_EQ(piece.cells.size(), 4u);
        for (const auto& c : piece.cells) {
            // Pieces have four cells each, so two of them cover eight. The letters outside the C
            // are A, R, M, O, R, T and S, seven in all, which leaves one cell to be an obstacle.
            if (board.At(c.x, c.y) == 0) {
                ++obstacles;
            } else {
                covered.insert({c.x, c.y});
            }
        }
    }
    EXPECT_LE(obstacles, 2);
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) {
            // Read from the result and not from the mask passed in: a letter the result marks as
            // fixed must be in no piece, and any other letter in exactly one.
            const bool isFixed = cut->fixed[static_cast<std::size_t>(y * board.Width() + x)];
            const auto times = covered.count({x, y});
            EXPECT_EQ(times, board.At(x, y) != 0 && !isFixed ? 1u : 0u) << x << "," << y;
        }
    }
}

TEST(CrosswordBuilder, LeavesOnlyCommonWordsAsRuns) {
    const std::vector<std::string> common = {"CAT", "CAR", "TEA", "ARE", "EAR",  "ERA",
                                             "TAR", "RAT", "ACE", "ACT", "TEAR", "RATE"};
    const CrosswordBuilder builder(common);
    const std::set<std::string> known(common.begin(), common.end());
    // One engine serves all fifty tries, so each starts from where the last one left it and the
    // boards vary, while the seed keeps the whole run repeatable.
    std::mt19937 rng(5);
    for (int i = 0; i < 50; ++i) {
        const auto board = builder.Build(5, 5, 9, 3, 4, rng);
        // Build may come back without a board, and such a try is passed over.
        if (!board) {
            continue;
        }
        std::set<std::string> seen;
        for (const auto& run : board->Runs()) {
            EXPECT_TRUE(known.count(run)) << run;
            // insert reports false for a run already seen, so a word may stand on a board only
            // once.
            EXPECT_TRUE(seen.insert(run).second) << run << " twice";
        }
    }
}

TEST(PhaseGenerator, SameSeedSamePhaseAndTheCheckerAgrees) {
    const auto words = WordList::FromFile(std::string(PLOVETS_DEFAULT_ASSETS_DIR) + "/Words.txt");
    const auto common =
        WordList::FromFile(std::string(PLOVETS_DEFAULT_ASSETS_DIR) + "/CommonWords.txt");
    // The builder draws on common words of up to six letters, while the checker judges by the full
    // word list.
    std::vector<std::string> pool;
    for (std::size_t i = 0; i < common.Count(); ++i) {
        if (common.Word(i).size() <= 6) {
            pool.emplace_back(common.Word(i));
        }
    }
    const CrosswordBuilder builder(pool);
    const LevelContentChecker checker(
        words, plovets::tools::StagingPageCounter::ReadShippedLayout(PLOVETS_DEFAULT_ASSETS_DIR));
    const PhaseGenerator generator(builder, checker);
    // A mid-game phase with one key.
    const PhasePlan plan{6, 6, 4, 5, 2, 3, 1, 30, 5, 6, 1, 2};
    // Generating advances the engine, so the comparison needs two engines with the same seed; one
    // engine used twice would start the second phase from another state.
    std::mt19937 first(99);
    std::mt19937 second(99);
    const auto a = generator.Generate(plan, {}, first);
    const auto b = generator.Generate(plan, {}, second);
    // Both results may be empty, so they are tested before they are dereferenced.
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(a->lockKeysArray.size(), 1u);
    // The generated phase must pass the same phase check that is used on levels read from files.
    EXPECT_TRUE(checker.CheckPhase(*a, "f", "l", 1).empty());
}

}  // namespace
