// The solution of a phase as the boosters use it: the phase grid of the level data with
// every piece stamped at its first correct position. It is built from the level data
// alone, so pieces lying in wrong places (say, after a resume) never leak into it.
#pragma once

#include "game/CoreGameplay/LevelSystems/Validation/ElementGrid.h"
#include "game/Data/PhaseDatum.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters {

class SolutionGrid {
public:
    SolutionGrid() = delete;

    // Squares that are neither Blank nor Void are stamped; a piece without correct
    // positions, and squares beyond the grid, are left out.
    static Validation::ElementGrid Build(const Data::PhaseDatum& phase);
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Boosters
