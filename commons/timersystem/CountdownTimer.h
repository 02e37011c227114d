// One countdown of the timer service, with its optional end, progress and
// whole-second callbacks.
#pragma once

#include <functional>
#include <string>

namespace korvel::Commons::TimerSystem {

// Holds the state of one countdown and leaves the counting to its owner: nothing here lowers
// Remaining or calls a callback. A new countdown starts with its full duration remaining, and
// Reset returns it to that point. Copying is disabled, so one object carries the state of a
// countdown.
class CountdownTimer {
public:
    using EndCallback = std::function<void(const std::string& id)>;
    using ProgressCallback = std::function<void(const std::string& id, float fraction)>;
    using SecondsCallback = std::function<void(const std::string& id, float wholeSeconds)>;

    CountdownTimer(std::string id, float duration, bool obsolete, EndCallback callback,
                   ProgressCallback percentCallback, SecondsCallback secondCallback)
        : Id(std::move(id)),
          Duration(duration),
          Remaining(duration),
          Obsolete(obsolete),
          Callback(std::move(callback)),
          PercentCallback(std::move(percentCallback)),
          SecondCallback(std::move(secondCallback)) {}
    virtual ~CountdownTimer() = default;
    CountdownTimer(const CountdownTimer&) = delete;
    CountdownTimer& operator=(const CountdownTimer&) = delete;

    // Clears Obsolete as well, but leaves IsPaused and RemainingWholeSecs alone, so a paused
    // countdown is still paused afterwards.
    void Reset() {
        Remaining = Duration;
        Obsolete = false;
    }
    void UpdateWholeSecs(int wholeSec) { RemainingWholeSecs = wholeSec; }

    std::string Id;
    float Duration;
    float Remaining;
    bool IsPaused = false;
    bool Obsolete;
    // Starts at 0 whatever the duration, and changes only through UpdateWholeSecs or a direct
    // write.
    int RemainingWholeSecs = 0;
    EndCallback Callback;
    ProgressCallback PercentCallback;
    SecondsCallback SecondCallback;
};

}  // namespace korvel::Commons::TimerSystem
