// Player actions a tutorial can wait for.
#pragma once

#include <array>

namespace korvel::Plovets::Gameflow::FtueFlow::Domain {

enum class FtueUserActionTypes { None = 0, BlockDragged = 1 };

inline constexpr std::array<const char*, 2> FtueUserActionTypeNames{"None", "BlockDragged"};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Domain
