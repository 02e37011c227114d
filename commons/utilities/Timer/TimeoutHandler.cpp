// Arming and firing of TimeoutHandler.
#include "commons/utilities/Timer/TimeoutHandler.h"

#include <stdexcept>

#include "commons/utilities/Timer/SupportTimerUtility.h"

namespace korvel::Commons::Utility::Timer {

namespace {

// Runs one operation's time-out on a single countdown that is built once and re-armed by each Set.
// Set records the operation id and the countdown's id, the driver counts the delay down, and
// OnTimeout passes the operation id on only if the countdown's id is still the expected one. The
// constructor, Set and a Reset while armed throw when no driver is live.
SupportTimerUtility& Driver() {
    auto* driver = SupportTimerUtility::Instance();
    if (driver == nullptr) {
        throw std::logic_error("[TimeoutHandler] No SupportTimerUtility is running");
    }
    return *driver;
}

}  // namespace

TimeoutHandler::TimeoutHandler(float operationTimeoutDelay, OnTimeOut onTimeOut)
    : operationTimeoutDelay_(operationTimeoutDelay), onTimeOut_(std::move(onTimeOut)) {
    timeoutTimer_ = std::make_shared<CountdownTimer>(
        Driver().NewId(), operationTimeoutDelay_, CountdownScope::Game, true,
        [this](const std::string& id) { OnTimeout(id); }, nullptr);
}

TimeoutHandler::~TimeoutHandler() {
    // The callback captures this, and the driver's list may keep the countdown longer than this
    // object lives, so the link is cut first.
    timeoutTimer_->Callback = nullptr;
    timeoutTimer_->Obsolete = true;
}

void TimeoutHandler::Set(const std::string& id) {
    auto& driver = Driver();
    expectedTimeoutID_ = id;
    hasTimedout_ = false;
    timeoutTimer_->Duration = operationTimeoutDelay_;
    timeoutTimer_->Reset();
    if (!driver.IsScheduled(timeoutTimer_)) {
        driver.RegisterTimer(timeoutTimer_);
    }
    expectedID_ = timeoutTimer_->Id;
}

void TimeoutHandler::Reset() {
    hasTimedout_ = false;
    expectedTimeoutID_.clear();
    if (!expectedID_.empty()) {
        Driver().CancelTimer(expectedID_);
    }
    // With no expected id, a second Reset skips the driver.
    expectedID_.clear();
}

void TimeoutHandler::OnTimeout(const std::string& countdownId) {
    if (countdownId != expectedID_) {
        return;
    }
    // Set before the callback runs, so the callback already sees HasTimedOut as true.
    hasTimedout_ = true;
    if (onTimeOut_) {
        onTimeOut_(expectedTimeoutID_);
    }
}

}  // namespace korvel::Commons::Utility::Timer
