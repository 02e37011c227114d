// The block placer and the letter indicator acting on a built phase grid.
#include <gtest/gtest.h>

#include "engine/support/EngineFixture.h"  // LogCapture
#include "game/CoreGameplay/Systems/Boosters/BlockPlacerBooster.h"
#include "game/CoreGameplay/Systems/Boosters/LetterIndicatorBooster.h"
#include "game/support/PuzzleFixture.h"

namespace {

using namespace plovets::testing;
using korvel::Plovets::Data::Letter;

class GridBoostersTest : public PuzzleFixture {
protected:
    GridBoostersTest() {
        highlighted_ = GameplayEvents::OnAllGridLettersHighlighted.SubscribeScoped(
            [this](bool all) { allHighlighted_.push_back(all); });
    }
    void Buy(korvel::Plovets::CoreGameplay::Systems::Boosters::BoosterData&& booster) {
        GameplayEvents::TriggerBoosterPurchased(booster);
    }
    void BuyPlacer() {
        Buy(korvel::Plovets::CoreGameplay::Systems::Boosters::BlockPlacerBooster{});
    }
    void BuyHint() {
        Buy(korvel::Plovets::CoreGameplay::Systems::Boosters::LetterIndicatorBooster{});
    }
    std::optional<GridIndex> PositionOf(int piece) const {
        return grid_.State()->PositionOf(all_[static_cast<std::size_t>(piece)].operator*());
    }
    // Lifts the piece into the player's hand.
    void Hold(int piece) {
        Piece(piece).HandleBlockPickedUp(false);
        Step(10);
    }
    // Lets go of the held piece away from the grid, so it returns to staging.
    void Release(int piece) {
        Piece(piece).transform().SetPosition({0.0f, -40.0f, 0.0f});
        GameplayEvents::TriggerPlovetDropped(Piece(piece));
    }
    const std::vector<korvel::Plovets::CoreGameplay::Systems::LevelManagers::XYHolder>& Hints() {
        return persistence_.record.indicatedLetters;
    }

    engine::Subscription highlighted_;
    std::vector<bool> allHighlighted_;
};

TEST_F(GridBoostersTest, TheSolutionComesFromTheLevelDataEvenWithAMisplacedPieceResumed) {
    const auto phase = Phase({"...."}, {{{"AT"}, {{0, 0}}}, {{"EA"}, {{2, 0}}}});
    Build(phase);
    Drag(Piece(1), 0, 0);  // misplaced over the other piece's cells
    ASSERT_EQ(PositionOf(1), std::optional<GridIndex>({0, 0}));
    Build(phase);  // resumed from the record
    ASSERT_EQ(PositionOf(1), std::optional<GridIndex>({0, 0}));

    const auto& solution = grid_.BoosterController().CompletedGrid();
    const GridElement expected[] = {GridElement::A, GridElement::T, GridElement::E, GridElement::A};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(solution.At(x, 0), expected[x]) << x;
    }
    // So a hint lands on a cell still waiting for its letter, with the right letter.
    BuyHint();
    ASSERT_EQ(Hints().size(), 1u);
    const auto hint = Hints()[0];
    EXPECT_GE(hint.x, 2);
    EXPECT_EQ(CellAt(hint.x, 0).HintLetter(),
              std::optional<Letter>(static_cast<Letter>(expected[hint.x])));
}

TEST_F(GridBoostersTest, HintsGoOnlyToBlankCellsAwaitingALetterAndAreSpentWhenNoneIsLeft) {
    // The solution holds an obstacle square at (1,0) and a fixed letter at (3,0).
    Build(Phase({"...C"}, {{{"A#"}, {{0, 0}}}, {{"T"}, {{2, 0}}}}));
    Drag(Piece(1), 2, 0);
    BuyHint();
    ASSERT_EQ(Hints().size(), 1u);
    EXPECT_EQ(Hints()[0].x, 0);
    EXPECT_EQ(CellAt(0, 0).HintLetter(), std::optional<Letter>(Letter::A));
    EXPECT_EQ(persistence_.saves.back().indicatedLetters.size(), 1u);
    EXPECT_EQ(allHighlighted_.back(), true);

    engine::testing::LogCapture log;
    BuyHint();
    EXPECT_EQ(Hints().size(), 1u);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.back().message, "Not available grid cell to indicate letter.");
}

TEST_F(GridBoostersTest, StoredHintsShowAgainOnResumeAfterEachPreparation) {
    const auto phase = Phase({"...."}, {{{"AT"}, {{0, 0}}}, {{"EA"}, {{2, 0}}}});
    Build(phase);
    BuyHint();
    BuyHint();
    const auto stored = Hints();
    ASSERT_EQ(stored.size(), 2u);
    allHighlighted_.clear();
    Build(phase);
    for (const auto& hint : stored) {
        EXPECT_TRUE(CellAt(hint.x, hint.y).HintLetter().has_value()) << hint.x;
    }
    EXPECT_EQ(allHighlighted_, (std::vector<bool>{false, false}));
}

TEST_F(GridBoostersTest, ThePlacerPutsAStagedPieceWhereItBelongsAndItStaysThere) {
    Build(Phase({"...."}, {{{"AT"}, {{0, 0}}}, {{"EA"}, {{2, 0}}}}));
    BuyPlacer();
    const int placed = PositionOf(0) ? 0 : 1;
    ASSERT_TRUE(PositionOf(placed).has_value());
    EXPECT_EQ(*PositionOf(placed), (placed == 0 ? GridIndex{0, 0} : GridIndex{2, 0}));
    EXPECT_FALSE(PositionOf(1 - placed).has_value());
    EXPECT_TRUE(persistence_.record.plovetPositionHolder.back().booster);
    grid_.RemovePlovetFromGrid(Piece(placed), true);
    EXPECT_TRUE(PositionOf(placed).has_value());
}

TEST_F(GridBoostersTest, WithNothingStagedTheMisplacedPieceMovesToItsPlace) {
    Build(Phase({"...."}, {{{"AT"}, {{0, 0}}}}));
    Drag(Piece(0), 2, 0);
    BuyPlacer();
    EXPECT_EQ(PositionOf(0), std::optional<GridIndex>({0, 0}));
    // With no piece left to move, only the effect would play.
    BuyPlacer();
    EXPECT_EQ(PositionOf(0), std::optional<GridIndex>({0, 0}));
}

TEST_F(GridBoostersTest, ClearingRoomSendsTheFewestPiecesBackToStaging) {
    // The staged piece's place is taken by one misplaced piece.
    Build(Phase({"....."}, {{{"AT"}, {{0, 0}}}, {{"E"}, {{2, 0}}}, {{"ST"}, {{3, 0}}}}));
    Drag(Piece(1), 1, 0);
    Drag(Piece(2), 2, 0);
    // Only piece 0 is staged; its place holds piece 1 only.
    BuyPlacer();
    EXPECT_EQ(PositionOf(0), std::optional<GridIndex>({0, 0}));
    EXPECT_FALSE(PositionOf(1).has_value());
    EXPECT_EQ(PositionOf(2), std::optional<GridIndex>({2, 0}));
}

TEST_F(GridBoostersTest, ThePlacerNeverTakesTheHeldPieceNorMovesOnePutDownByItself) {
    // The two pieces' places overlap at (1,0).
    Build(Phase({"...."}, {{{"AT"}, {{0, 0}}}, {{"TE"}, {{1, 0}}}}));
    Hold(1);
    BuyPlacer();
    EXPECT_EQ(PositionOf(0), std::optional<GridIndex>({0, 0}));
    EXPECT_FALSE(PositionOf(1).has_value());
    Release(1);

    // Piece 1 can only go where the booster's piece lies, which can never be lifted.
    engine::testing::LogCapture log;
    BuyPlacer();
    EXPECT_EQ(PositionOf(0), std::optional<GridIndex>({0, 0}));
    EXPECT_FALSE(PositionOf(1).has_value());
    EXPECT_EQ(grid_.GridElements().At(1, 0), GridElement::T);
    EXPECT_EQ(grid_.PlovetInGrid(1, 0), &Piece(0));
}

}  // namespace
