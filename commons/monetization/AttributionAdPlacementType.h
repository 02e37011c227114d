// The ad opportunities of the game; a placement divided by 1000 selects its rule.
#pragma once

#include <string>

namespace korvel::Commons::Monetization {

// Numbers each ad opportunity so that its thousands pick a rule, and gives it a readable name for
// status texts. C++ division drops the fraction towards zero, so 8000 / 1000 gives 8, while Banner
// at 0 and GenericRewarded at -1 both give 0. The settings pair a placement with an AdType, so the
// number alone does not tell which kind of ad fills it.
enum class AttributionAdPlacementType : int {
    Banner = 0,
    GenericRewarded = -1,
    CommercialBreak = 1000,
    SkipLevelRewarded = 2000,
    GoldOfferRewarded = 3000,
    StageEndMrec = 4000,
    InterstageCommercialBreak = 5000,
    CommercialBreakDuringPhase = 6000,
    CommercialBreakMeta = 7000,
    CommercialBreakEarlyLevels = 8000,
};

[[nodiscard]] inline std::string PlacementName(AttributionAdPlacementType placement) {
    switch (placement) {
        case AttributionAdPlacementType::Banner:
            return "Banner";
        case AttributionAdPlacementType::GenericRewarded:
            return "GenericRewarded";
        case AttributionAdPlacementType::CommercialBreak:
            return "CommercialBreak";
        case AttributionAdPlacementType::SkipLevelRewarded:
            return "SkipLevelRewarded";
        case AttributionAdPlacementType::GoldOfferRewarded:
            return "GoldOfferRewarded";
        case AttributionAdPlacementType::StageEndMrec:
            return "StageEndMrec";
        case AttributionAdPlacementType::InterstageCommercialBreak:
            return "InterstageCommercialBreak";
        case AttributionAdPlacementType::CommercialBreakDuringPhase:
            return "CommercialBreakDuringPhase";
        case AttributionAdPlacementType::CommercialBreakMeta:
            return "CommercialBreakMeta";
        case AttributionAdPlacementType::CommercialBreakEarlyLevels:
            return "CommercialBreakEarlyLevels";
    }
    // Reached by a number that has no enumerator: a value of 2001 comes back as "2001", not as the
    // name of its thousand.
    return std::to_string(static_cast<int>(placement));
}

enum class AdType { Banner = 0, Interstitial = 1, RewardedVideo = 2, Mrec = 3 };

}  // namespace korvel::Commons::Monetization
