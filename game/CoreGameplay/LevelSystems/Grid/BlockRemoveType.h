// Why a piece left the grid.
#pragma once

#include <cstdint>

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

enum class BlockRemoveType : std::int32_t {
    Manual = 0,       // the player lifted it
    BlockPlacer = 1,  // a booster took it off
    Reset = 2,        // the stage was restarted
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
