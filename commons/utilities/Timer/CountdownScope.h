// Which part of the game a driver countdown belongs to; level countdowns
// pause with the level and are dropped when it ends.
#pragma once

namespace korvel::Commons::Utility::Timer {

enum class CountdownScope { Level = 0, Menu = 1, Game = 2 };

}  // namespace korvel::Commons::Utility::Timer
