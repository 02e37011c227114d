// What the no-internet blocker works with: the connectivity guard it installs itself into, the
// button feedback, and the purchase of the no-ads offer (empty when the run cannot sell it).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/internetconnectivity/PlaneModeFighterSystem.h"
#include "commons/sorbel/Elements/IPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Ads {

class PlaneModeControllerUIProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    bool UsesOverlay() const override { return false; }

    std::shared_ptr<korvel::Commons::InternetConnectivity::PlaneModeFighterSystem> Guard;
    std::function<void()> ButtonFeedback;
    // Buys the shop offer of the given id; the answer is (success, message).
    std::function<void(const std::string&, std::function<void(bool, const std::string&)>)>
        PurchaseNoAds;
};

}  // namespace korvel::Plovets::UI::Elements::Ads
