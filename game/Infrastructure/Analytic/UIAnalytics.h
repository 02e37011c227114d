// Panel openings: the shop, the book quests and the events panel.
#pragma once

#include <memory>
#include <string>

#include "commons/analytics/IAnalyticsTracker.h"

namespace korvel::Plovets::Infrastructure::Analytic {

class UIAnalytics final {
public:
    explicit UIAnalytics(std::weak_ptr<korvel::Commons::Analytics::IAnalyticsTracker> tracker)
        : analyticsTracker_(std::move(tracker)) {}

    // A UI element finished opening.
    void OnElementOpening(const std::string& id);
    void OnElementClosing(const std::string&) {}
    void OnSubElementEvent(const std::string&, const std::string&, int) {}

private:
    std::weak_ptr<korvel::Commons::Analytics::IAnalyticsTracker> analyticsTracker_;
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
