// Saved display counters of the ads, kept in the save store and raised in memory.
#pragma once

#include <cstdint>

namespace korvel::Commons::Monetization {

// Holds running totals of displayed ads by kind and of paid banner revenue. MonetizationSystem
// hands the display marks to the placement processor as callbacks, raises the revenue total itself
// and reads the totals back for analytics. The totals only grow through the Mark methods, and a
// new record starts at zero.
class MonetizationPersistence {
public:
    static constexpr const char* TypeName = "korvel.Commons.Monetization.MonetizationPersistence";

    [[nodiscard]] std::int32_t InterstitialDisplayCount() const { return interstitialDisplayCount; }
    [[nodiscard]] std::int32_t BannerDisplayCount() const { return bannerDisplayCount; }
    [[nodiscard]] std::int32_t RewardedVideoDisplayCount() const {
        return rewardedVideoDisplayCount;
    }
    [[nodiscard]] std::int32_t MrecDisplayCount() const { return mrecDisplayCount; }
    [[nodiscard]] std::int32_t BannerRevenuePaidCount() const { return bannerRevenuePaidCount; }
    void MarkInterstitialDisplayed() { ++interstitialDisplayCount; }
    void MarkBannerDisplayed() { ++bannerDisplayCount; }
    void MarkRewardedVideoDisplayed() { ++rewardedVideoDisplayCount; }
    void MarkMrecDisplayed() { ++mrecDisplayCount; }
    void MarkBannerRevenuePaid() { ++bannerRevenuePaidCount; }

    // The visitor receives each key with a reference to its member, so one listing can serve both
    // reading and writing. The keys are the names the counts are saved under; renaming one here
    // would part it from counts saved before.
    template <class V>
    void Fields(V& v) {
        v("interstitialDisplayCount", interstitialDisplayCount);
        v("bannerDisplayCount", bannerDisplayCount);
        v("rewardedVideoDisplayCount", rewardedVideoDisplayCount);
        v("mrecDisplayCount", mrecDisplayCount);
        v("bannerRevenuePaidCount", bannerRevenuePaidCount);
    }

    std::int32_t interstitialDisplayCount = 0;
    std::int32_t bannerDisplayCount = 0;
    std::int32_t rewardedVideoDisplayCount = 0;
    std::int32_t mrecDisplayCount = 0;
    std::int32_t bannerRevenuePaidCount = 0;
};

}  // namespace korvel::Commons::Monetization
