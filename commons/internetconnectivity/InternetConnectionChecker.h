// Tells any number of waiting callers whether the internet can be reached: no route answers
// false at once; otherwise two public addresses are pinged and the first answer means yes, 30 s
// of real time without one means no. One check runs at a time; every caller waiting when it ends
// hears its result.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/IPingService.h"
#include "engine/services/IReachabilityService.h"

namespace korvel::Commons::InternetConnectivity {

class InternetConnectionChecker final {
public:
    static constexpr float TIME_OUT_SPAN = 30.0f;
    using Logger = std::function<void(const std::string&)>;

    // realTime reads unscaled seconds since start-up.
    InternetConnectionChecker(std::shared_ptr<const engine::IReachabilityService> reachability,
                              std::shared_ptr<engine::IPingService> pings,
                              std::function<double()> realTime, bool isVerbose = false);
    InternetConnectionChecker(const InternetConnectionChecker&) = delete;
    InternetConnectionChecker& operator=(const InternetConnectionChecker&) = delete;

    void Send(std::function<void(bool)> onCompleted);
    // The completion routine; called once per frame by the owner.
    void Step();
    void Dispose();
    void SetLogger(Logger logger) { logger_ = std::move(logger); }
    [[nodiscard]] bool IsChecking() const { return isChecking_ || routineRunning_; }
    [[nodiscard]] int PingsStarted() const { return pingsStarted_; }

private:
    void SendCallbacks(bool hasConnection);
    void Log(const std::string& text) const;

    std::shared_ptr<const engine::IReachabilityService> reachability_;
    std::shared_ptr<engine::IPingService> pingService_;
    std::function<double()> realTime_;
    bool isVerbose_;
    Logger logger_;
    std::array<std::string, 2> pingableIps_{"1.1.1.1", "8.8.8.8"};
    std::vector<std::shared_ptr<engine::IPing>> pings_;
    std::deque<std::function<void(bool)>> resultCallbacks_;
    bool isCanceled_ = false;
    bool isChecking_ = false;
    bool routineRunning_ = false;
    bool routineStarted_ = false;
    double start_ = 0.0;
    bool completed_ = false;
    bool timedOut_ = false;
    int pingsStarted_ = 0;
};

}  // namespace korvel::Commons::InternetConnectivity
