// A reusable time-out for an asynchronous operation: Set arms it for an
// operation id, Reset disarms it, and when the delay passes first the
// callback hears the id of the operation last armed.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/utilities/Timer/CountdownTimer.h"

namespace korvel::Commons::Utility::Timer {

class TimeoutHandler {
public:
    using OnTimeOut = std::function<void(const std::string& operationId)>;

    // Needs a live SupportTimerUtility, whose game-time list runs the delay.
    TimeoutHandler(float operationTimeoutDelay, OnTimeOut onTimeOut);
    // Drops its countdown, which may still sit in the driver's list.
    ~TimeoutHandler();
    TimeoutHandler(const TimeoutHandler&) = delete;
    TimeoutHandler& operator=(const TimeoutHandler&) = delete;

    void Set(const std::string& id);
    void Reset();
    bool HasTimedOut() const { return hasTimedout_; }

private:
    void OnTimeout(const std::string& countdownId);

    std::shared_ptr<CountdownTimer> timeoutTimer_;
    float operationTimeoutDelay_;
    bool hasTimedout_ = false;
    std::string expectedID_;
    std::string expectedTimeoutID_;
    OnTimeOut onTimeOut_;
};

}  // namespace korvel::Commons::Utility::Timer
