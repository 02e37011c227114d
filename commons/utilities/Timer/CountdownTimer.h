// A countdown of the scene timer driver, with optional end and progress
// callbacks and a scope.
#pragma once

#include <functional>
#include <string>

#include "commons/utilities/Timer/CountdownScope.h"

namespace korvel::Commons::Utility::Timer {

// Holds the state of one countdown, which the driver steps from outside: it lowers Remaining,
// calls the callbacks and drops the entry once Obsolete is set.
class CountdownTimer {
public:
    using EndCallback = std::function<void(const std::string& id)>;
    using ProgressCallback = std::function<void(const std::string& id, float fraction)>;

    CountdownTimer(std::string id, float duration, CountdownScope scope, bool obsolete,
                   EndCallback callback, ProgressCallback percentCallback)
        : Id(std::move(id)),
          Duration(duration),
          Remaining(duration),
          Scope(scope),
          Obsolete(obsolete),
          Callback(std::move(callback)),
          PercentCallback(std::move(percentCallback)) {}
    // Being virtual, it also makes the type polymorphic, which the driver's dynamic_cast to
    // PersistentTimer needs.
    virtual ~CountdownTimer() = default;
    CountdownTimer(const CountdownTimer&) = delete;
    CountdownTimer& operator=(const CountdownTimer&) = delete;

    // Restores the state only. A timer that has ended is no longer in the driver's list and must
    // be registered again to run.
    void Reset() {
        Remaining = Duration;
        Obsolete = false;
    }

    std::string Id;
    float Duration;
    float Remaining;
    CountdownScope Scope;
    bool Obsolete;
    // Either callback may be empty; the driver tests before calling.
    EndCallback Callback;
    ProgressCallback PercentCallback;
};

}  // namespace korvel::Commons::Utility::Timer
