// The engine's time readings of one frame, handed to the timer service so
// that it never reads a clock itself.
#pragma once

#include "engine/core/Time.h"

namespace korvel::Commons::TimerSystem {

struct FrameTime {
    float ScaledDeltaTime = 0.0f;       // game time of this frame
    double RealTimeSinceStartup = 0.0;  // unscaled seconds since the app started
    int FrameCount = 0;

    // The running engine's readings of the current frame.
    static FrameTime Current() {
        return {engine::Time::deltaTime(), engine::Time::realtimeSinceStartupAsDouble(),
                engine::Time::frameCount()};
    }
};

}  // namespace korvel::Commons::TimerSystem
