// The game's veto over ads: nothing forced after the no-ads purchase (while that check is on),
// and no commercial break over the open shop. The no-ads purchase takes away the ads that
// interrupt the player; a rewarded video the player asks for stays available.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/iapsystem/IIAPSystem.h"
#include "commons/monetization/IGameSpecificAdRuleController.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::Monetization {

class PlovetsAdRuleController final
    : public korvel::Commons::Monetization::IGameSpecificAdRuleController {
public:
    using Placement = korvel::Commons::Monetization::AttributionAdPlacementType;

    // isElementActive asks the screen framework whether an element is open.
    void Initialize(std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem,
                    std::function<bool(const std::string&)> isElementActive) {
        iapSystem_ = std::move(iapSystem);
        isElementActive_ = std::move(isElementActive);
    }
    bool CanShowAd(Placement placement) override {
        if (!IsRewarded(placement) && shouldCheckIAP_ && iapSystem_ &&
            iapSystem_->IsNoAdsEnabled()) {
            return false;
        }
        if (placement == Placement::CommercialBreak) {
            return CanShowCommercialBreak();
        }
        return true;
    }
    [[nodiscard]] bool CanShowCommercialBreak() const {
        return !(isElementActive_ && isElementActive_(UI::UIElementNames::ShopPanel));
    }
    void ToggleIAPCheck(bool check) { shouldCheckIAP_ = check; }
    [[nodiscard]] bool ChecksIAP() const { return shouldCheckIAP_; }
    // The videos the player chooses to watch for a reward.
    [[nodiscard]] static bool IsRewarded(Placement placement) {
        return placement == Placement::GenericRewarded ||
               placement == Placement::SkipLevelRewarded ||
               placement == Placement::GoldOfferRewarded;
    }

private:
    std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem_;
    std::function<bool(const std::string&)> isElementActive_;
    bool shouldCheckIAP_ = true;
};

}  // namespace korvel::Plovets::Monetization
