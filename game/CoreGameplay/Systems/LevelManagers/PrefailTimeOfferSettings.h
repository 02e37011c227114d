// The extra time offered when a timed level's clock runs out, and what it costs.
#pragma once

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

struct PrefailTimeOfferSettings {
    // Seconds added by the offer.
    int duration = 0;
    // Coins.
    int price = 0;
    bool canWatchRVToGetExtraTime = false;
    bool canPurchaseExtraTime = false;

    int Duration() const { return duration; }
    int Price() const { return price; }
    bool CanWatchRvToGetExtraTime() const { return canWatchRVToGetExtraTime; }
    bool CanPurchaseExtraTime() const { return canPurchaseExtraTime; }

    template <class V>
    void Fields(V& v) {
        v("duration", duration);
        v("price", price);
        v("canWatchRVToGetExtraTime", canWatchRVToGetExtraTime);
        v("canPurchaseExtraTime", canPurchaseExtraTime);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
