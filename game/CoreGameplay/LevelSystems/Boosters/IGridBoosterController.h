// What the grid boosters share for the running level: the phase's solution, the grid and
// the in-progress level record.
#pragma once

#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {
class ILevelGrid;
}
namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {
class ILevelDataPersistenceController;
}

namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {

class IGridBoosterController {
public:
    virtual ~IGridBoosterController() = default;
    virtual const Validation::ElementGrid& CompletedGrid() const = 0;
    // Null before the grid is initialised.
    virtual Grid::ILevelGrid* LevelGrid() const = 0;
    // Null before a level is created.
    virtual Systems::LevelManagers::ILevelDataPersistenceController* PersistenceController()
        const = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters
