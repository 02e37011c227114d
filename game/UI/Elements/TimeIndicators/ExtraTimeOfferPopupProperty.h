// The extra-time offer's view model, one for the run: the seconds and the coin price on offer,
// which ways to pay are open (a video, or a skip token in its place; coins), and the popup's
// commands. It uses the layer overlay.
#pragma once

#include <functional>

#include "commons/sorbel/Elements/IPanelProperty.h"

namespace korvel::Plovets::UI::Elements::TimeIndicators {

class ExtraTimeOfferPopupProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return true; }

    int ExtraTimeDuration = 0;
    int Price = 0;
    bool HasRVSkip = false;
    bool CanWatchRV = false;
    bool CanPurchase = false;
    std::function<void()> OnCloseCommand;
    std::function<void()> OnWatchRVCommand;
    std::function<void()> OnPurchaseCommand;
};

}  // namespace korvel::Plovets::UI::Elements::TimeIndicators
