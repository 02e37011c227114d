// Settings record of the rewarded videos: what the gold offer pays and how long it rests after
// a use, and how often and how late in a level the skip-level offer may show.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/monetization/RVType.h"

namespace korvel::Commons::Monetization {

struct GoldOfferRV {
    static constexpr const char* TypeName = "korvel.Commons.Monetization.GoldOfferRV";

    RVType rvType = RVType::GoldOffer;
    // Coins the gold offer grants.
    int goldPerUse = 0;
    // Seconds after the last use before the offer shows again.
    int cooldown = 0;

    template <class V>
    void Fields(V& v) {
        v("goldPerUse", goldPerUse);
        v("cooldown", cooldown);
    }
};

struct SkipLevelRV {
    static constexpr const char* TypeName = "korvel.Commons.Monetization.SkipLevelRV";

    RVType rvType = RVType::SkipLevel;
    // Skip-level videos per UTC day.
    int maxUsesPerDay = 0;
    // Seconds of level time before the skip offer shows.
    int threshold = 0;
    // Today's count, copied from the saved record at start and after each watched video.
    int usageCounter = 0;

    template <class V>
    void Fields(V& v) {
        v("maxUsesPerDay", maxUsesPerDay);
        v("threshold", threshold);
    }
};

class RVSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Monetization.RVSystemParameters";

    GoldOfferRV goldOfferRV;
    SkipLevelRV skipLevelRV;

    template <class V>
    void Fields(V& v) {
        v("goldOfferRV", goldOfferRV);
        v("skipLevelRV", skipLevelRV);
    }
};

}  // namespace korvel::Commons::Monetization
