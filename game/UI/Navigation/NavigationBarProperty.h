// The navigation bar's view model, one for the run: whether an ad banner is shown (the bar
// then sits above it), the command its tab buttons call, and the events the navigation view
// raises at the open bar.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"
#include "game/UI/Navigation/NavigationPanelType.h"

namespace korvel::Plovets::UI::Navigation {

class NavigationBarProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    [[nodiscard]] bool UsesOverlay() const override { return false; }

    bool IsBannerActive = false;
    std::function<void(NavigationPanelType)> OnNavigationButtonPressed;

    engine::Event<> OnBannerShown;
    engine::Event<> OnBannerHidden;
    engine::Event<NavigationPanelType> OnActivePanelChanged;

    // Each raises its event only when someone listens.
    void TriggerBannerShown() {
        if (OnBannerShown.ListenerCount() > 0)
            OnBannerShown.Raise();
    }
    void TriggerBannerHidden() {
        if (OnBannerHidden.ListenerCount() > 0)
            OnBannerHidden.Raise();
    }
    void TriggerActivePanelChanged(NavigationPanelType panel) {
        if (OnActivePanelChanged.ListenerCount() > 0)
            OnActivePanelChanged.Raise(panel);
    }
};

}  // namespace korvel::Plovets::UI::Navigation
