// Countdowns under string ids: in game time, in real time, or persisted
// across restarts, each with optional end, progress and whole-second
// callbacks.
#pragma once

#include <string>

#include "commons/timersystem/CountdownTimer.h"

namespace korvel::Commons::TimerSystem {

// Sets the contract for starting countdowns and steering them by id. Each registration returns a
// string id, which the pause, resume, cancel and remaining-time calls take. The callbacks use the
// types of CountdownTimer, so they can be handed to one unchanged.
class ITimerSystem {
public:
    using EndCallback = CountdownTimer::EndCallback;
    using ProgressCallback = CountdownTimer::ProgressCallback;
    using SecondsCallback = CountdownTimer::SecondsCallback;

    virtual ~ITimerSystem() = default;
    // Default arguments follow the static type, so calls made through this interface pass these
    // nulls whatever an override declares.
    virtual std::string RegisterTimer(float duration, EndCallback callback,
                                      ProgressCallback percentCallback = nullptr,
                                      SecondsCallback secondCallback = nullptr) = 0;
    virtual std::string RegisterScaleIndependentTimer(float duration, EndCallback callback,
                                                      ProgressCallback percentCallback = nullptr,
                                                      SecondsCallback secondCallback = nullptr) = 0;
    // Unlike the two registrations above, the persistent forms have no defaults: callers must pass
    // nullptr for callbacks they do not want.
    virtual std::string RegisterPersistentTimer(float duration, EndCallback callback,
                                                ProgressCallback percentCallback,
                                                SecondsCallback secondCallback,
                                                bool updateStartTime, bool removeOnFinished) = 0;
    // Here the caller chooses the id, so it can name the same countdown again after a restart
    // without having stored a returned one.
    virtual std::string RegisterPersistentTimer(const std::string& id, float duration,
                                                EndCallback callback,
                                                ProgressCallback percentCallback,
                                                SecondsCallback secondCallback,
                                                bool updateStartTime, bool removeOnFinished) = 0;
    // Remaining seconds of the persistent countdown; -1 for an unknown id.
    virtual float GetRemainingTimeOfPersistentTimer(const std::string& timerId) const = 0;
    // This call and the two below return nothing, so no result tells the caller whether the id was
    // known.
    virtual void PauseTimer(const std::string& timerId) = 0;
    virtual void ResumeTimer(const std::string& timerId) = 0;
    virtual void CancelTimer(const std::string& timerId) = 0;
};

}  // namespace korvel::Commons::TimerSystem
