// The level clock's state, raised as it ticks or pauses.
#pragma once

#include "commons/fx/FxArguments.h"

namespace korvel::Plovets::Gameflow::GameFx {

struct TimedLevelFxArgs final : korvel::Commons::Fx::FxArguments::IEventArgs {
    TimedLevelFxArgs(bool active, int remainingSeconds, int totalSeconds)
        : isActive(active), remaining(remainingSeconds), total(totalSeconds) {}
    bool isActive;
    int remaining;  // whole seconds left
    int total;      // seconds
};

}  // namespace korvel::Plovets::Gameflow::GameFx
