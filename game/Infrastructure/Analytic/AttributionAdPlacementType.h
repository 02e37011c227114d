// Where an ad was shown, as the ad reports name it.
#pragma once

namespace korvel::Plovets::Infrastructure::Analytic {

enum class AttributionAdPlacementType {
    GenericRewarded = -1,
    Banner = 0,
    CommercialBreak = 1000,
    SkipLevelRewarded = 2000,
    GoldOfferRewarded = 3000,
    StageEndMrec = 4000,
    InterstageCommercialBreak = 5000,
    CommercialBreakDuringPhase = 6000,
    CommercialBreakMeta = 7000,
    CommercialBreakEarlyLevels = 8000,
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
