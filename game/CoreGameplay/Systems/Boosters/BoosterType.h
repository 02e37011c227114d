// The boosters a player can buy inside a level.
#pragma once

#include <cstdint>

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

enum class BoosterType : std::int32_t {
    BlockPlacer = 1,
    LetterIndicator = 2,
    ExtraTime = 3,
    FreezeTime = 4,
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
