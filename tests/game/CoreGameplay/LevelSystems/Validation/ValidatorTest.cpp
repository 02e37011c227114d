// The board judge, driven through a built phase: which closed runs are judged, in which
// direction they read, the order words are announced in, the found-word count, and when a
// phase is won.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/CoreGameplay/LevelSystems/Validation/Validator.h"
#include "game/support/PuzzleFixture.h"

namespace {

using namespace plovets::testing;

class ValidatorTest : public PuzzleFixture {};

// Phases without pieces: the fixed letters alone decide, at the first scan.
TEST_F(ValidatorTest, JudgesClosedRunsOfFixedLetters) {
    const struct {
        const char* name;
        std::vector<std::string> grid;
        std::vector<std::string> announced;
        bool won;
    } cases[] = {
        {"a word from edge to edge", {"CAT"}, {"CAT"}, true},
        {"a closed run of two letters blocks the win although the list holds it",
         {"CAT#AT"},
         {"CAT"},
         false},
        {"a run touching a blank cell is not judged", {"CAT.", "####", "DOG#"}, {"DOG"}, true},
        {"a run open on its left is not judged either", {".TEA", "####", "#DOG"}, {"DOG"}, true},
        {"a single letter between closed ends is not judged", {"#A#", "###", "CAT"}, {"CAT"}, true},
        {"horizontal words read left to right", {"TAC"}, {}, false},
        {"vertical words read top to bottom", {"D", "O", "G"}, {"DOG"}, true},
        {"a column spelling a word only bottom to top is a non-word", {"G", "O", "D"}, {}, false},
        {"part of a longer entry is not a word", {"ORS"}, {}, false},
        {"the same word twice is announced once", {"CAT", "###", "CAT"}, {"CAT"}, true},
        {"void and obstacles close runs", {"_CAT#", "#####", "DOG__"}, {"DOG", "CAT"}, true},
        {"no letters at all is never won", {"...", "#_#"}, {}, false},
        {"words are announced shortest first",
         {"C####", "A####", "T####", "#####", "HORSE"},
         {"CAT", "HORSE"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_.words.clear();
        completions_ = 0;
        Build(Phase(c.grid));
        EXPECT_EQ(log_.words, c.announced);
        EXPECT_EQ(completions_, c.won ? 1 : 0);
    }
}

TEST_F(ValidatorTest, WordsFormedTogetherComeShortestFirstAndCountTowardsTheWin) {
    // The S completes CATS along the top row and SEA down the last column.
    Build(Phase({"CAT.", "###E", "###A"}, {{{"S"}, {{3, 2}}}}, {"CATS", "SEA"}));
    EXPECT_TRUE(log_.words.empty()) << "both runs are still open at the empty cell";

    Drag(Piece(0), 3, 2);
    ASSERT_TRUE(OnGrid(Piece(0)));
    EXPECT_EQ(log_.words, (std::vector<std::string>{"SEA", "CATS"}));
    EXPECT_EQ(log_.counts.back(), std::make_pair(2, 2));
    EXPECT_EQ(completions_, 1);
}

TEST_F(ValidatorTest, AScanWhereOneWordReplacesAnotherAnnouncesNothing) {
    // The obstacle piece stays in staging so the phase cannot be won.
    Build(Phase({"CA.", "###", "AN."}, {{{"T"}, {{2, 2}}}, {{"#"}, {{0, 0}}}}));
    Drag(Piece(0), 2, 2);
    ASSERT_EQ(log_.words, (std::vector<std::string>{"CAT"}));
    log_.words.clear();

    // Move the T to the bottom row between two scans: CAT vanishes as ANT forms.
    auto& state = *grid_.State();
    ASSERT_TRUE(state.TryRemoveBlock(Piece(0)));
    state.PutOnGrid(Piece(0), 2, 0, std::nullopt);
    state.TransferPlovetToGrid(Piece(0), 2, 0);
    grid_.GetValidator()->CheckGridCondition(false);

    EXPECT_EQ(state.CurrentValidWords, (std::vector<std::string>{"ANT"}));
    EXPECT_TRUE(log_.words.empty()) << "the count of words did not grow";
}

TEST_F(ValidatorTest, WinsOnlyWhenEveryPieceIsPlacedAndNoClosedRunIsANonWord) {
    Build(Phase({"CA.", "###", "DO."}, {{{"T"}, {{2, 2}}}, {{"G"}, {{2, 0}}}}, {"CAT", "DOG"}));
    Drag(Piece(0), 2, 2);
    EXPECT_EQ(completions_, 0) << "a piece is still in staging";
    EXPECT_EQ(log_.counts.back(), std::make_pair(1, 2));
    Drag(Piece(1), 2, 0);
    EXPECT_EQ(completions_, 1);
    EXPECT_EQ(log_.counts.back(), std::make_pair(2, 2));
}

TEST_F(ValidatorTest, BonusWordsNeedTwoRequiredWords) {
    Build(Phase({"CAT"}, {}, {"DOG"}));
    const auto& validator = *grid_.GetValidator();
    EXPECT_FALSE(validator.IsBonusWord("CAT")) << "one required word: no bonus words";
    Build(Phase({"CAT"}, {}, {"DOG", "TEA"}));
    EXPECT_TRUE(grid_.GetValidator()->IsBonusWord("CAT"));
    EXPECT_FALSE(grid_.GetValidator()->IsBonusWord("TEA"));
}

TEST_F(ValidatorTest, WorldPositionsRoundHalvesToEven) {
    // One world unit per cell and a root at x = -2.5 keep the offsets exact.
    settings_.maxCellLength = 1.0f;
    Build(Phase({"......", "......"}));
    const auto& validator = *grid_.GetValidator();
    const float length = grid_.CellLength();
    const engine::Vector3 root = grid_.Parameters()->GridRootPosition();
    const struct {
        float cells;
        int index;
    } cases[] = {{2.5f, 2}, {3.5f, 4}, {1.5f, 2}, {-0.5f, 0}, {0.49f, 0}, {0.51f, 1}};
    for (const auto& c : cases) {
        const auto index = validator.CalculateVirtualGridIndicesFromWorldPos(
            {root.x + c.cells * length, root.y, 7.0f});
        EXPECT_EQ(index, (GridIndex{c.index, 0})) << c.cells;
    }
}

TEST_F(ValidatorTest, AnObstacleCarriedByAPieceClosesARunAgainstTheEdge) {
    Build(Phase({"CAT.", "####"}, {{{"#"}, {{3, 1}}}, {{"#"}, {{0, 0}}}}));
    EXPECT_TRUE(log_.words.empty());
    Drag(Piece(0), 3, 1);
    EXPECT_EQ(log_.words, (std::vector<std::string>{"CAT"}));
}

TEST_F(ValidatorTest, ALockedEmptyCellLeavesARunOpen) {
    auto phase = Phase({"CAT.", "####"}, {{{"#"}, {{0, 0}}}});
    phase.lockGridData.lockRowDataArray = LockRows({"...R", "...."});
    Build(phase);
    EXPECT_TRUE(log_.words.empty());
    EXPECT_TRUE(grid_.State()->CurrentValidWords.empty());
}

TEST_F(ValidatorTest, AWordFormedTwiceIsOneWordHoldingThePiecesOfBothRuns) {
    std::vector<std::vector<engine::Handle<Plovet>>> used;
    auto keep = GameplayEvents::OnWordConstructed.SubscribeScoped(
        [&](const auto& p) { used.push_back(p.usedPlovets); });
    // The T leaves the top CAT open; the L piece closes it with an obstacle and spells the
    // bottom CAT with its own T, so both runs stand after one scan.
    Build(Phase({"CA..", "###.", "CA.#"}, {{{"T"}, {{2, 2}}}, {{".#", ".#", "T."}, {{2, 0}}}}));
    Drag(Piece(0), 2, 2);
    EXPECT_TRUE(log_.words.empty());
    Drag(Piece(1), 2, 0);
    ASSERT_TRUE(OnGrid(Piece(1)));
    ASSERT_EQ(log_.words, (std::vector<std::string>{"CAT"}));
    ASSERT_EQ(used.size(), 1u);
    std::vector<Plovet*> pieces;
    for (const auto& handle : used[0]) {
        pieces.push_back(handle.Get());
    }
    EXPECT_THAT(pieces, ::testing::UnorderedElementsAre(&Piece(0), &Piece(1)));
    EXPECT_EQ(completions_, 1);
}

}  // namespace
