// The level screen's clock bar as the level clock drives it.
#pragma once

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class IRemainingTimeIndicator {
public:
    virtual ~IRemainingTimeIndicator() = default;
    // A timed level was created: its whole seconds left and its two thresholds (percent).
    virtual void Setup(int totalTime, int firstThreshold, int secondThreshold) = 0;
    // An untimed level was created.
    virtual void Hide() = 0;
    virtual void UpdatePauseState(bool paused) = 0;
    // Every frame the clock runs: the time left (may be just below 0), its whole seconds
    // rounded up and held at 0, and the level's time limit.
    virtual void OnTimerTick(float remainingTime, int remainingTimeSeconds, int totalTime) = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
