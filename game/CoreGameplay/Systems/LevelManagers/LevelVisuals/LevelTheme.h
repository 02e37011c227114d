// The light or dark look of a band of levels.
#pragma once

#include <cstdint>

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelVisuals {

enum class LevelTheme : std::int32_t {
    Light = 0,
    Dark = 1,
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelVisuals
