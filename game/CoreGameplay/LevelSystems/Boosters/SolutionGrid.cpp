// Building a phase's solution from its level data.
#include "game/CoreGameplay/LevelSystems/Boosters/SolutionGrid.h"

#include "game/Data/EnumConversionUtility.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {

// Copies the phase grid and overlays the pieces in their listed order, so a later piece wins where
// two overlap.
Validation::ElementGrid SolutionGrid::Build(const Data::PhaseDatum& phase) {
    auto solution = Validation::ElementGrid::FromLevelGridData(phase.phaseGridData);
    for (const auto& piece : phase.blockDataArray) {
        if (piece.correctPositions.empty()) {
            continue;
        }
        const auto root = piece.correctPositions.front();
        for (int y = 0; y < piece.Height(); ++y) {
            for (int x = 0; x < piece.Width(); ++x) {
                const auto element = piece.At(x, y);
                // With the root at (3, 1), square (1, 2) lands on (4, 3). Skipping empty squares
                // keeps a gap in the box from erasing what the grid or an earlier piece put there.
                if (Data::EnumConversionUtility::IsNotEmpty(element) &&
                    solution.IsInside(root.x + x, root.y + y)) {
                    solution.Set(root.x + x, root.y + y, element);
                }
            }
        }
    }
    return solution;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters
