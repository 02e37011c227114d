// Settings record of the forced ads: the game's rule values, the shared cooldown, where
// commercial breaks and MRECs appear, and when the player counts as idle.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Monetization/ForcedAds/PlovetsAdRules.h"
#include "game/Monetization/ForcedAds/SharedCooldownChecker.h"

namespace korvel::Plovets::Monetization {

struct DuringPhaseRuleSettings {
    int minLevelAllowedToDisplayAd = 0;
    int cooldownForDuringThePhaseInterstitialLevel = 60;
    template <class V>
    void Fields(V& v) {
        v("minLevelAllowedToDisplayAd", minLevelAllowedToDisplayAd);
        v("cooldownForDuringThePhaseInterstitialLevel", cooldownForDuringThePhaseInterstitialLevel);
    }
};

class ForcedAdControllerParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Monetization.ForcedAdControllerParameters";

    bool isDebugging = false;
    BannerAdRule::Settings bannerAdRule;
    MinLevelRuleSettings commercialBreakAdRule;
    DuringPhaseRuleSettings commercialBreakDuringPhaseAdRule;
    MinLevelRuleSettings interstageCommercialBreakAdRule;
    MinLevelRuleSettings mrecAdRule;
    MinLevelRuleSettings goldOfferRewardedAdRule;
    MinLevelRuleSettings skipLevelRewardedAdRule;
    SharedCooldownChecker::Settings sharedCooldownChecker;
    bool hasInterstitialBreaksDuringThePhase = false;
    bool hasCommercialBreaksInMeta = false;
    bool displayInterstitialOnlyAtLevelEnd = false;
    bool displayInterstitialBetweenStagesInsteadOfMrec = false;
    int playerIdleThreshold = 30;

    template <class V>
    void Fields(V& v) {
        v("isDebugging", isDebugging);
        v("bannerAdRule", bannerAdRule);
        v("commercialBreakAdRule", commercialBreakAdRule);
        v("commercialBreakDuringPhaseAdRule", commercialBreakDuringPhaseAdRule);
        v("interstageCommercialBreakAdRule", interstageCommercialBreakAdRule);
        v("mrecAdRule", mrecAdRule);
        v("goldOfferRewardedAdRule", goldOfferRewardedAdRule);
        v("skipLevelRewardedAdRule", skipLevelRewardedAdRule);
        v("sharedCooldownChecker", sharedCooldownChecker);
        v("hasInterstitialBreaksDuringThePhase", hasInterstitialBreaksDuringThePhase);
        v("hasCommercialBreaksInMeta", hasCommercialBreaksInMeta);
        v("displayInterstitialOnlyAtLevelEnd", displayInterstitialOnlyAtLevelEnd);
        v("displayInterstitialBetweenStagesInsteadOfMrec",
          displayInterstitialBetweenStagesInsteadOfMrec);
        v("playerIdleThreshold", playerIdleThreshold);
    }
};

}  // namespace korvel::Plovets::Monetization
