// What the four ad handlers share: their units, which of them are loading and loaded, the
// system-ready flag, the logger, the error handler that restarts the ad system, and reports.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commons/monetization/Ads/IAdAnalyticsTracker.h"

namespace korvel::Commons::Monetization::Ads {

// Holds the state and reporting paths common to the ad handlers, while derived classes supply the
// loading through StartBufferChain and the name through SysName. Ads sets the error handler and
// logger, then switches each handler with SetSystemReady. Errors travel the other way: RaiseError
// calls back into Ads, which invalidates the whole system.
class AdSubSystemBase {
public:
    using Logger = std::function<void(const std::string&)>;

    explicit AdSubSystemBase(std::vector<std::string> units) : units_(std::move(units)) {}
    virtual ~AdSubSystemBase() = default;
    AdSubSystemBase(const AdSubSystemBase&) = delete;
    AdSubSystemBase& operator=(const AdSubSystemBase&) = delete;

    virtual void StartBufferChain() = 0;
    [[nodiscard]] virtual std::string SysName() const = 0;
    [[nodiscard]] const std::vector<std::string>& Units() const { return units_; }

    void SetAnalyticsTracker(std::shared_ptr<IAdAnalyticsTracker> tracker) {
        tracker_ = std::move(tracker);
    }
    void SetErrorHandler(std::function<void()> onError) { onError_ = std::move(onError); }
    void SetLogger(Logger logger) { logger_ = std::move(logger); }
    // The flag is set before StartBufferChain so that loading code already sees the system as
    // ready. Passing false only clears the flag: both unit sets keep their contents, and an
    // override has to do any further clean-up.
    virtual void SetSystemReady(bool ready) {
        isSystemReady = ready;
        if (ready) {
            StartBufferChain();
        }
    }
    [[nodiscard]] bool IsSystemReady() const { return isSystemReady; }
    [[nodiscard]] bool IsLoading(const std::string& unit) const {
        return bufferingUnits.contains(unit);
    }

protected:
    void Log(const std::string& text) const {
        if (logger_) {
            logger_("[" + SysName() + "] " + text);
        }
    }
    // An event named by the handler and the suffix; failures carry "ErrorCode".
    void Report(const std::string& suffix) const { Send(suffix, {}); }
    void Report(const std::string& suffix, int errorCode) const {
        Send(suffix, {{"ErrorCode", errorCode}});
    }
    void RaiseError() const {
        if (onError_) {
            onError_();
        }
    }

    // Both sets are keyed by unit id, so adding a unit twice has no further effect.
    std::set<std::string> loadedUnits;
    std::set<std::string> bufferingUnits;
    bool isSystemReady = false;

private:
    // Without a tracker the event is dropped, not queued. A SysName of "A" with the suffix "B" is
    // sent as "AB".
    void Send(const std::string& suffix, const std::map<std::string, int>& parameters) const {
        if (tracker_) {
            tracker_->SendEvent(0, SysName() + suffix, parameters);
        }
    }

    std::vector<std::string> units_;
    Logger logger_;
    std::function<void()> onError_;
    std::shared_ptr<IAdAnalyticsTracker> tracker_;
};

}  // namespace korvel::Commons::Monetization::Ads
