// Putting pieces on the grid by dragging them: where they may go, the highlight while
// dragging, the probe around the piece, taking pieces off again, and the stage restart.
#include <gtest/gtest.h>

#include "game/CoreGameplay/LevelSystems/Validation/Validator.h"
#include "game/support/PuzzleFixture.h"

namespace {

using namespace plovets::testing;

class PlacementTest : public PuzzleFixture {
protected:
    // A fixed A at (2,2), an obstacle at (1,1), a red lock at (3,0); piece 0 is a blocker
    // that the cases place first at (0,0).
    korvel::Plovets::Data::PhaseDatum Board(const PieceSpec& dropped) {
        auto phase = Phase({"..A.", ".#..", "...."}, {{{"T"}, {{0, 0}}}, dropped});
        phase.lockGridData.lockRowDataArray = LockRows({"....", "....", "...R"});
        return phase;
    }

    bool InStaging(const Plovet& plovet) const {
        return !OnGrid(plovet) && plovet.transform().parent() != nullptr &&
               plovet.transform().parent()->gameObject().name() == "Staging";
    }
};

TEST_F(PlacementTest, DropsOnlyWhereEveryLetterAndObstacleLandsOnAFreeUnlockedCell) {
    const struct {
        const char* name;
        PieceSpec piece;
        GridIndex at;
        bool placed;
    } cases[] = {
        {"a free cell", {{"E"}, {{1, 2}}}, {1, 2}, true},
        {"a fixed letter", {{"E"}, {{1, 2}}}, {2, 2}, false},
        {"an obstacle", {{"E"}, {{1, 2}}}, {1, 1}, false},
        {"a locked cell", {{"E"}, {{1, 2}}}, {3, 0}, false},
        {"another piece", {{"E"}, {{1, 2}}}, {0, 0}, false},
        {"a square past the right edge", {{"EA"}, {{1, 2}}}, {3, 1}, false},
        {"a square above the top", {{"E", "A"}, {{1, 2}}}, {0, 2}, false},
        {"an obstacle square on a free cell", {{"#A"}, {{2, 1}}}, {2, 1}, true},
        {"blank squares of the box outside the grid", {{".E", ".A"}, {{0, 1}}}, {-1, 1}, true},
        {"letters of the box outside the grid", {{"E.", "A."}, {{0, 1}}}, {-1, 1}, false},
        {"blank squares over a fixed letter and an obstacle",
         {{"E.", ".A"}, {{0, 1}}},
         {1, 1},
         true},
        {"a letter square over the fixed letter", {{"E.", ".A"}, {{0, 1}}}, {2, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(Board(c.piece));
        Drag(Piece(0), 0, 0);
        ASSERT_TRUE(OnGrid(Piece(0)));

        Drag(Piece(1), c.at.x, c.at.y);
        EXPECT_EQ(OnGrid(Piece(1)), c.placed);
        if (c.placed) {
            EXPECT_EQ(grid_.State()->PositionOf(Piece(1)), std::optional<GridIndex>(c.at));
            EXPECT_EQ(Piece(1).transform().parent(), &grid_.Parameters()->GridRoot->transform());
            Step(10);  // it glides onto its cells
            EXPECT_EQ(Piece(1).transform().position(), WorldOf(c.at.x, c.at.y));
        } else {
            EXPECT_TRUE(InStaging(Piece(1)));
            Step(10);  // the way back takes a tenth of a second
            EXPECT_EQ(Piece(1).transform().localPosition(), Piece(1).StagingLocalPosition());
        }
    }
}

TEST_F(PlacementTest, DraggingHighlightsTheCellsThePieceWouldCover) {
    Build(Board({{"TE"}, {{0, 2}}}));
    auto& piece = Piece(1);
    const auto lit = [this] {
        std::vector<GridIndex> cells;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                if (CellAt(x, y).IsHighlighted()) {
                    cells.push_back({x, y});
                }
            }
        }
        return cells;
    };
    piece.HandleBlockPickedUp(false);
    piece.transform().SetPosition(WorldOf(0, 2));
    GameplayEvents::TriggerPlovetDragged(piece);
    EXPECT_EQ(lit(), (std::vector<GridIndex>{{0, 2}, {1, 2}}));

    piece.transform().SetPosition(WorldOf(1, 1));
    GameplayEvents::TriggerPlovetDragged(piece);
    EXPECT_TRUE(lit().empty()) << "over the obstacle nothing fits, and the old light goes out";

    GameplayEvents::TriggerPlovetDropped(piece);
    EXPECT_TRUE(InStaging(piece));
    EXPECT_TRUE(lit().empty());
}

TEST_F(PlacementTest, APieceHeldPartlyOutsideTheGridSnapsToTheNearestValidIndexWithinTheRadius) {
    Build(Board({{"E"}, {{0, 2}}}));
    // Centre 0.6 cells left of the grid: it rounds to column -1, but a probe point half a world
    // unit to the right lies over column 0.
    const float length = grid_.CellLength();
    Drag(Piece(1), 0, 2, {-0.6f * length, 0.0f, 0.0f});
    EXPECT_EQ(grid_.State()->PositionOf(Piece(1)), std::optional<GridIndex>({0, 2}));

    // Two cells out is beyond the radius.
    Build(Board({{"E"}, {{0, 2}}}));
    Drag(Piece(1), 0, 2, {-2.0f * length, 0.0f, 0.0f});
    EXPECT_TRUE(InStaging(Piece(1)));
}

// Held over a taken cell, the probe circle finds a free index on either side; the drop goes
// to the nearer one, whichever side the probe reaches first.
TEST_F(PlacementTest, ADropGoesToTheNearerOfTwoValidIndices) {
    const struct {
        const char* name;
        float offset;  // cells right of the taken cell
        GridIndex expected;
    } cases[] = {
        {"nearer to the right", 0.3f, {3, 0}},
        {"nearer to the left", -0.3f, {1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(Phase({"....."}, {{{"T"}, {{2, 0}}}, {{"E"}, {{0, 0}}}}));
        const float length = grid_.CellLength();
        grid_.Controls()->SetHighlightRadius(length);
        Drag(Piece(0), 2, 0);
        ASSERT_TRUE(OnGrid(Piece(0)));
        Drag(Piece(1), 2, 0, {c.offset * length, 0.0f, 0.0f});
        EXPECT_EQ(grid_.State()->PositionOf(Piece(1)), std::optional<GridIndex>(c.expected));
    }
}

TEST_F(PlacementTest, LiftingAPieceWithAnObstacleSquareFreesEveryCellItCovered) {
    Build(Board({{"#E"}, {{1, 2}}}));
    Drag(Piece(1), 0, 2);
    ASSERT_TRUE(OnGrid(Piece(1)));
    ASSERT_EQ(grid_.State()->GridElements().At(0, 2), GridElement::Obstacle);
    ASSERT_EQ(grid_.State()->GridElements().At(1, 2), GridElement::E);

    Piece(1).HandleBlockPickedUp(false);
    EXPECT_FALSE(OnGrid(Piece(1)));
    EXPECT_EQ(grid_.State()->GridElements().At(0, 2), GridElement::Blank);
    EXPECT_EQ(grid_.State()->GridElements().At(1, 2), GridElement::Blank);
    // The freed cells take a piece again.
    Drag(Piece(1), 0, 2);
    EXPECT_TRUE(OnGrid(Piece(1)));
}

TEST_F(PlacementTest, LiftingAPlacedPieceTakesItOffAndATapSendsItBack) {
    Build(Phase({"CA.", "###"}, {{{"T"}, {{2, 1}}}, {{"#"}, {{0, 0}}}}));
    Drag(Piece(0), 2, 1);
    ASSERT_TRUE(OnGrid(Piece(0)));
    ASSERT_EQ(grid_.State()->CurrentValidWords, (std::vector<std::string>{"CAT"}));

    // Lifting it removes it at once: the cell is free again and CAT is gone.
    Piece(0).HandleBlockPickedUp(false);
    EXPECT_FALSE(OnGrid(Piece(0)));
    EXPECT_EQ(grid_.State()->GridElements().At(2, 1), GridElement::Blank);
    EXPECT_TRUE(grid_.State()->CurrentValidWords.empty());
    EXPECT_TRUE(persistence_.record.plovetPositionHolder.empty());

    // Letting go at once, even over a valid cell, is a tap: back to staging.
    Piece(0).transform().SetPosition(WorldOf(2, 1));
    GameplayEvents::TriggerPlovetDropped(Piece(0));
    EXPECT_TRUE(InStaging(Piece(0)));

    // Held longer than the tap window, the same drop places it.
    Drag(Piece(0), 2, 1);
    EXPECT_TRUE(OnGrid(Piece(0)));
}

TEST_F(PlacementTest, ThePlacedEventFollowsTheWordAndCountEvents) {
    Build(Phase({"CA.", "###"}, {{{"T"}, {{2, 1}}}, {{"#"}, {{0, 0}}}}));
    log_.journal.clear();
    Drag(Piece(0), 2, 1);
    EXPECT_EQ(log_.journal, (std::vector<std::string>{"word CAT", "count 1/0", "placed"}));
}

TEST_F(PlacementTest, PlacingAPieceTwiceIsRefusedAndLeavesTheGridAsItWas) {
    Build(Board({{"E"}, {{1, 2}}}));
    Drag(Piece(1), 1, 2);
    const auto before = grid_.State()->GridElements();
    try {
        grid_.PlacePlovetOnGrid(Piece(1), 3, 2, false, false);
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("already placed in the grid"), std::string::npos);
    }
    EXPECT_EQ(grid_.State()->GridElements(), before);
    EXPECT_EQ(persistence_.record.plovetPositionHolder.size(), 1u);
}

TEST_F(PlacementTest, RestartSendsEveryMovablePieceBackAndKeepsImmovableOnes) {
    Build(Phase({"CA.", "###", "DO."}, {{{"T"}, {{2, 2}}}, {{"G"}, {{2, 0}}}, {{"#"}, {{0, 1}}}}));
    Drag(Piece(0), 2, 2);
    Drag(Piece(1), 2, 0);
    Piece(1).MakeBlockPiecesImmovable();
    persistence_.saves.clear();

    GameplayEvents::TriggerRestartStageButtonPressed();

    EXPECT_TRUE(InStaging(Piece(0)));
    EXPECT_TRUE(OnGrid(Piece(1)));
    const auto* square = Piece(0).BlockPieceAt(0, 0);
    EXPECT_EQ(square->Visuals()->Look(),
              korvel::Plovets::CoreGameplay::LevelSystems::Blocks::BlockLook::Default);
    ASSERT_EQ(persistence_.saves.size(), 1u) << "one save per removed piece";
    EXPECT_EQ(persistence_.record.plovetPositionHolder,
              (std::vector<PlovetPositionHolder>{{1, 2, 0, false}}));
    EXPECT_EQ(grid_.State()->CurrentValidWords, (std::vector<std::string>{"DOG"}))
        << "the removal ran a scan";
}

TEST_F(PlacementTest, TouchingAnImmovablePieceRunsTheCallbackAndPicksNothing) {
    Build(Board({{"E"}, {{1, 2}}}));
    auto* square = Piece(1).BlockPieceAt(0, 0);
    EXPECT_EQ(square->TryRetrieveBlock(), &Piece(1));
    Piece(1).MakeBlockPiecesImmovable();
    EXPECT_EQ(square->TryRetrieveBlock(), nullptr);
    EXPECT_EQ(square->TryRetrieveBlock(), nullptr);
    EXPECT_EQ(immovableTouches_, 2);
    // The fixed letter of the grid belongs to no piece.
    EXPECT_EQ(grid_.State()->BlockPieceAt(2, 2)->TryRetrieveBlock(), nullptr);
}

}  // namespace
