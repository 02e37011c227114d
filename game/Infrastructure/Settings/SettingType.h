// The player's three switches.
#pragma once

#include <cstdint>

namespace korvel::Plovets::Infrastructure {

enum class SettingType : std::int32_t { Sound = 0, Music = 1, Haptic = 2 };

}  // namespace korvel::Plovets::Infrastructure
