// The launch screen's presenter: it opens the screen, hears the outside
// services' completion, and when the bar has run out closes the screen and
// tells the UI root that loading is complete.
#pragma once

#include <functional>
#include <memory>

#include "commons/sorbel/Domain/IUiWindowManager.h"
#include "commons/support/SupportSystem.h"
#include "engine/core/Event.h"
#include "game/UI/Launch/LaunchScreenProperty.h"

namespace korvel::Plovets::UI::Launch {

class LaunchView {
public:
    // support: the service registry whose completion ends the bar (none:
    // call OnSupportSystemInitializationCompleted). A registry that has
    // already completed counts as completed now.
    LaunchView(korvel::Commons::Sorbel::IUiWindowManager& root,
               korvel::Commons::Support::SupportSystem* support,
               std::function<void()> onLoadingComplete);
    LaunchView(const LaunchView&) = delete;
    LaunchView& operator=(const LaunchView&) = delete;

    void Open();
    void OnSupportSystemInitializationCompleted();
    const std::shared_ptr<LaunchScreenProperty>& Property() const { return property_; }

private:
    void OnLoadingAnimationComplete();

    korvel::Commons::Sorbel::IUiWindowManager& root_;
    std::shared_ptr<LaunchScreenProperty> property_;
    std::function<void()> onLoadingCompleteCallback_;
    engine::Subscription supportSubscription_;
};

}  // namespace korvel::Plovets::UI::Launch
