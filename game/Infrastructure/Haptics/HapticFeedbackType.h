// The kinds of haptic feedback the device plays, numbered as the device service numbers them.
#pragma once

#include <cstdint>

namespace korvel::Plovets::Infrastructure {

enum class HapticFeedbackType : std::int32_t {
    SelectionChange = 0,
    LightImpact = 1,
    MediumImpact = 2,
    HeavyImpact = 3,
    Success = 4,
    Warning = 5,
    Failure = 6,
    None = 7,
};

}  // namespace korvel::Plovets::Infrastructure
