// The facts of one phase's grid.
#include "game/CoreGameplay/LevelSystems/Grid/GridParameters.h"

#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

// Finds a piece by object identity with a linear search, so two pieces of the same shape stay
// distinct, and a handle that resolves to null never matches.
int GridParameters::IndexOf(const Blocks::Plovet& plovet) const {
    for (std::size_t i = 0; i < AllPlovetsInPhase.size(); ++i) {
        if (AllPlovetsInPhase[i].Get() == &plovet) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
