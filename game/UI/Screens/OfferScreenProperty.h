// The view model of the small screen of offer buttons: what the rewarded videos last said of
// the two offers (kept here, so a screen opened later shows it too), the notifications that
// change it while the screen is open, and the buttons' commands.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"

namespace korvel::Plovets::UI::Screens {

class OfferScreenProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    [[nodiscard]] bool UsesOverlay() const override { return false; }

    engine::Event<> OnLevelStarted;
    engine::Event<> OnLevelDestroying;
    engine::Event<> OnShowGoldOfferActiveButton;
    engine::Event<float> OnGoldOfferRemainingTimeUpdated;
    engine::Event<> OnShowSkipLevelButton;
    std::function<void()> OnOpenGoldOfferPanelCommand;
    std::function<void()> OnOpenSkipLevelPanelCommand;

    // The gold offer can be taken now (else it counts down its remaining seconds).
    bool GoldOfferActive = false;
    float GoldOfferRemainingTime = 0.0f;
    int GoldAmount = 0;
    // The skip-level offer is on offer in this level.
    bool SkipLevelShown = false;
    // In a level (else the main menu, whose header has no home button beside the offer).
    bool InLevel = false;
};

}  // namespace korvel::Plovets::UI::Screens
