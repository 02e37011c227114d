// The ad-unit ids of each kind; placements name a unit by its index in the list of its kind.
#pragma once

#include <string>
#include <vector>

namespace korvel::Commons::Monetization::Ads {

struct AdUnits {
    std::vector<std::string> bannerAdUnits;
    std::vector<std::string> interstitialAdUnits;
    std::vector<std::string> rewardedAdUnits;
    std::vector<std::string> mrecAdUnits;

    template <class V>
    void Fields(V& v) {
        v("bannerAdUnits", bannerAdUnits);
        v("interstitialAdUnits", interstitialAdUnits);
        v("rewardedAdUnits", rewardedAdUnits);
        v("mrecAdUnits", mrecAdUnits);
    }
};

struct AdUnitData {
    AdUnits iosAdUnits;
    AdUnits androidAdUnits;

    // This build always serves the android list; the other is kept in the data only.
    [[nodiscard]] const AdUnits& CurrentPlatformAdUnits() const { return androidAdUnits; }

    template <class V>
    void Fields(V& v) {
        v("iosAdUnits", iosAdUnits);
        v("androidAdUnits", androidAdUnits);
    }
};

}  // namespace korvel::Commons::Monetization::Ads
