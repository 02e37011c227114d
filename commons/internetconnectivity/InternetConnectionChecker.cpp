// Requests, the ping routine and the answers of InternetConnectionChecker.
#include "commons/internetconnectivity/InternetConnectionChecker.h"

namespace korvel::Commons::InternetConnectivity {

// Gathers callers onto one ping check that advances frame by frame. Send queues a callback, then
// answers at once when there is no route, joins the check in progress, or starts the pings. Step
// watches those pings against the clock, and SendCallbacks empties the queue with the result. A
// started check gets its answer only while Step keeps being called; Dispose drops the waiting
// callbacks uncalled.
InternetConnectionChecker::InternetConnectionChecker(
    std::shared_ptr<const engine::IReachabilityService> reachability,
    std::shared_ptr<engine::IPingService> pings, std::function<double()> realTime, bool isVerbose)
    : reachability_(std::move(reachability)),
      pingService_(std::move(pings)),
      realTime_(std::move(realTime)),
      isVerbose_(isVerbose) {}

void InternetConnectionChecker::Send(std::function<void(bool)> onCompleted) {
    resultCallbacks_.push_back(std::move(onCompleted));
    Log("Got internet check request.");
    if (!reachability_ || !reachability_->IsNetworkReachable()) {
        Log("Tovik side no network alert.");
        // This empties the whole queue, so callers still waiting on a running check hear false
        // too.
        SendCallbacks(false);
        return;
    }
    isCanceled_ = false;
    // The request is already queued, so it shares the running check's result. routineRunning_
    // makes this true even before the first Step, which keeps a second Send from starting more
    // pings.
    if (IsChecking()) {
        return;
    }
    pings_.clear();
    for (const auto& address : pingableIps_) {
        if (pingService_) {
            pings_.push_back(pingService_->StartPing(address));
            ++pingsStarted_;
        }
    }
    routineRunning_ = true;
    routineStarted_ = false;
}

void InternetConnectionChecker::Step() {
    if (!routineRunning_) {
        return;
    }
    if (!routineStarted_) {
        routineStarted_ = true;
        isChecking_ = true;
        // The limit counts from the first Step, not from Send.
        start_ = realTime_ ? realTime_() : 0.0;
        completed_ = false;
        timedOut_ = false;
    }
    // The flags set further down are acted on one Step later. Both running flags are cleared
    // before the callbacks run, so a callback that calls Send can start a new check.
    if (completed_ || timedOut_) {
        isChecking_ = false;
        routineRunning_ = false;
        pings_.clear();
        SendCallbacks(!timedOut_);
        return;
    }
    for (const auto& ping : pings_) {
        if (ping && ping->IsDone()) {
            Log("Received ping. We have internet.");
            completed_ = true;
            break;
        }
    }
    const double now = realTime_ ? realTime_() : 0.0;
    // Started at 12.0, a check still waits at 42.0 (exactly 30) and times out at 42.1.
    if (now - start_ > TIME_OUT_SPAN) {
        Log("Timed out. We have no internet");
        timedOut_ = true;
    }
}

void InternetConnectionChecker::SendCallbacks(bool hasConnection) {
    Log(std::string("Sending callbacks with ") + (hasConnection ? "True" : "False"));
    // Each callback leaves the queue before it runs, because it may itself call Send or Dispose.
    // One queued meanwhile gets this same result.
    while (!resultCallbacks_.empty()) {
        auto callback = std::move(resultCallbacks_.front());
        resultCallbacks_.pop_front();
        if (callback) {
            callback(hasConnection);
        }
    }
}

void InternetConnectionChecker::Dispose() {
    Log("Disposing.");
    isChecking_ = false;
    routineRunning_ = false;
    resultCallbacks_.clear();
    pings_.clear();
}

void InternetConnectionChecker::Log(const std::string& text) const {
    if (isVerbose_ && logger_) {
        logger_("<color=#FFFF25FF>[InternetConnectionChecker]" + text + "</color>");
    }
}

}  // namespace korvel::Commons::InternetConnectivity
