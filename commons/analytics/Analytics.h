// The analytics fan-out: every event goes to each provider it was built
// over, in order. Built once from provider names; a provider that is not
// ready then is skipped for the whole run.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/analytics/IAnalyticsTracker.h"

namespace korvel::Commons::Support {
class SupportSystem;
}

namespace korvel::Commons::Analytics {

class Analytics final : public IAnalyticsTracker {
public:
    // No name list: only a warning, and events go nowhere. A name the
    // registry never registered throws the registry's error.
    Analytics(const std::optional<std::vector<std::string>>& analyticsSystems,
              const Support::SupportSystem& support, bool isDebugging);
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    void LogEvent(const std::string& eventID, std::uint16_t eventClass) override;
    void LogEvent(const std::string& eventID, std::uint16_t eventClass,
                  const std::vector<AnalyticsParameter>& parameters) override;

    [[nodiscard]] std::size_t TrackerCount() const { return trackers_ ? trackers_->size() : 0; }
    [[nodiscard]] bool IsDebugging() const { return isDebugging_; }

private:
    std::optional<std::vector<std::shared_ptr<IAnalyticsTracker>>> trackers_;
    bool isDebugging_;
};

}  // namespace korvel::Commons::Analytics
