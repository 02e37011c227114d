// Panel openings: the shop, the book quests and the events panel.
#pragma once

#include <memory>
#include <string>

#include "commons/analytics/IAnalyticsTracker.h"
#include "commons/sorbel/Core/Sorbel.h"
#include "commons/sorbel/Domain/IUiEventListener.h"

namespace korvel::Plovets::Infrastructure::Analytic {

class UIAnalytics final : public korvel::Commons::Sorbel::IUiEventListener,
                          public std::enable_shared_from_this<UIAnalytics> {
public:
    explicit UIAnalytics(std::weak_ptr<korvel::Commons::Analytics::IAnalyticsTracker> tracker)
        : analyticsTracker_(std::move(tracker)) {}

    // Listens to the framework's UI events (made with std::make_shared).
    void Subscribe(korvel::Commons::Sorbel::Sorbel& root) {
        (void)root.SubscribeToUiEvents(shared_from_this());
    }

    // A UI element finished opening.
    void OnElementOpening(const std::string& id) override;
    void OnElementClosing(const std::string&) override {}
    void OnSubElementEvent(const std::string&, const std::string&, const std::string&) override {}

private:
    std::weak_ptr<korvel::Commons::Analytics::IAnalyticsTracker> analyticsTracker_;
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
