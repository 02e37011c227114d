// The boosters' solution grid, built from level data alone.
#include "game/CoreGameplay/LevelSystems/Boosters/SolutionGrid.h"

#include <gtest/gtest.h>

#include "game/Level/LevelContentLoader.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {
namespace {

using Data::GridElement;
constexpr auto B = GridElement::Blank;
constexpr auto V = GridElement::Void;
constexpr auto O = GridElement::Obstacle;
constexpr auto A = GridElement::A;
constexpr auto C = GridElement::C;
constexpr auto T = GridElement::T;

Data::RowData Row(std::vector<GridElement> cells) {
    return {std::move(cells)};
}

TEST(SolutionGrid, StampsEveryPieceAtItsFirstCorrectPositionOverTheFixedCells) {
    Data::PhaseDatum phase;
    // Rows bottom first: a fixed C at (0,0), a void at (3,1).
    phase.phaseGridData.rowDataArray = {Row({C, B, B, B}), Row({B, B, B, V})};
    // An L of "AT" over an obstacle; its box gap stays out of the stamp.
    Data::BlockData piece;
    piece.rowDataArray = {Row({A, T}), Row({O, B})};
    piece.correctPositions = {{1, 0}, {0, 0}};
    Data::BlockData unplaceable;  // no correct position: left out
    unplaceable.rowDataArray = {Row({T})};
    Data::BlockData overhanging;  // a square beyond the grid is dropped
    overhanging.rowDataArray = {Row({T, A})};
    overhanging.correctPositions = {{3, 0}};
    phase.blockDataArray = {piece, unplaceable, overhanging};

    const auto solution = SolutionGrid::Build(phase);
    ASSERT_EQ(solution.Width(), 4);
    ASSERT_EQ(solution.Height(), 2);
    const GridElement expected[2][4] = {{C, A, T, T}, {B, O, B, V}};
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(solution.At(x, y), expected[y][x]) << x << "," << y;
        }
    }
}

TEST(SolutionGrid, EveryShippedPhaseIsFilledByItsPieces) {
    Level::PlovetsWorldParameters world;
    Level::LevelContentLoader::Load(std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Levels",
                                    world);
    for (const auto& level : world.standardLevelData.levelDataArray) {
        for (std::size_t p = 0; p < level.phaseData.size(); ++p) {
            const auto solution = SolutionGrid::Build(level.phaseData[p]);
            for (int y = 0; y < solution.Height(); ++y) {
                for (int x = 0; x < solution.Width(); ++x) {
                    ASSERT_NE(solution.At(x, y), B)
                        << level.levelName << " phase " << p + 1 << " at " << x << "," << y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters
