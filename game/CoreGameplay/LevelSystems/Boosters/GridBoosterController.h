// The boosters' view of the phase grid. For now it keeps the solution grid (the board with
// every staged piece stamped at its solution position), which the keys are drawn against;
// booster handling itself joins it with the booster system.
#pragma once

#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {
class ILevelGrid;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {

class GridBoosterController {
public:
    GridBoosterController() = default;
    GridBoosterController(const GridBoosterController&) = delete;
    GridBoosterController& operator=(const GridBoosterController&) = delete;

    void Initialize(Grid::ILevelGrid& grid) { grid_ = &grid; }
    // Rebuilds the solution grid from the current board.
    void PrepareForNewPhase();
    void PlovetPlaced() {}
    void PlovetRemoved() {}
    void CleanUp() { completedGrid_ = {}; }

    const Validation::ElementGrid& CompletedGrid() const { return completedGrid_; }

private:
    Grid::ILevelGrid* grid_ = nullptr;
    Validation::ElementGrid completedGrid_;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters
