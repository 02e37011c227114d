// The frame clock and the Time statics over it.
#include "engine/core/Clock.h"

#include "engine/core/Time.h"

namespace engine {

// Advances one frame of time and answers the static time queries from whichever clock is
// installed. A negative real delta counts as zero. The cap limits game time only, so realtime_ and
// unscaledTime_ still take in the whole stall.
void Clock::BeginFrame(double realDeltaSeconds) {
    if (realDeltaSeconds < 0.0) {
        realDeltaSeconds = 0.0;
    }
    ++frameCount_;
    realtime_ += realDeltaSeconds;
    unscaledDeltaTime_ = static_cast<float>(realDeltaSeconds);
    float capped = unscaledDeltaTime_ > kMaximumDeltaTime ? kMaximumDeltaTime : unscaledDeltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    // The cap comes before the scale: a 0.5 s stall at scale 2 gives 1/3 * 2, about 0.67, so a
    // scale above 1 can exceed the cap.
    deltaTime_ = capped * timeScale_;
    time_ += deltaTime_;
}

namespace {
Clock* gClock = nullptr;
// Without a clock, reads fall back to a default one: zero times, scale 1.
const Clock& Current() {
    static const Clock idle;
    return gClock != nullptr ? *gClock : idle;
}
}  // namespace

void Time::SetClock(Clock* clock) {
    gClock = clock;
}
float Time::deltaTime() {
    return Current().deltaTime();
}
float Time::unscaledDeltaTime() {
    return Current().unscaledDeltaTime();
}
float Time::timeScale() {
    return Current().timeScale();
}
void Time::SetTimeScale(float scale) {
    if (gClock != nullptr) {
        gClock->SetTimeScale(scale);
    }
}
float Time::time() {
    return static_cast<float>(Current().time());
}
float Time::unscaledTime() {
    return static_cast<float>(Current().unscaledTime());
}
double Time::timeAsDouble() {
    return Current().time();
}
float Time::realtimeSinceStartup() {
    return static_cast<float>(Current().realtimeSinceStartup());
}
double Time::realtimeSinceStartupAsDouble() {
    return Current().realtimeSinceStartup();
}
int Time::frameCount() {
    return Current().frameCount();
}

}  // namespace engine
