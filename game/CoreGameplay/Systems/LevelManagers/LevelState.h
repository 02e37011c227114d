// Where the level manager is in a level's life.
#pragma once

#include <cstdint>

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

enum class LevelState : std::int32_t {
    Inactive = 0,
    Loading = 1,
    Started = 2,
    Failed = 3,
    Success = 4,
    Destroying = 5,
    DestroyingButAwaitingNext = 6,
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
