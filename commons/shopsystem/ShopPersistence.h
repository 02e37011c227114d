// The shop's saved purchase history: one record per offer, kept also for offers the settings
// no longer have.
#pragma once

#include <string>
#include <vector>

namespace korvel::Commons::ShopSystem {

struct ShopOfferPersistence {
    static constexpr const char* TypeName = "korvel.Commons.ShopSystem.ShopOfferPersistence";

    std::string Id;
    int PurchaseCountTotal = 0;
    int PurchaseCountSinceCostResetTimerStart = 0;
    bool IsUnlocked = false;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("PurchaseCountTotal", PurchaseCountTotal);
        v("PurchaseCountSinceCostResetTimerStart", PurchaseCountSinceCostResetTimerStart);
        v("IsUnlocked", IsUnlocked);
    }
};

struct ShopPersistence {
    static constexpr const char* TypeName = "korvel.Commons.ShopSystem.ShopPersistence";

    std::vector<ShopOfferPersistence> OfferPersistences;

    template <class V>
    void Fields(V& v) {
        v("OfferPersistences", OfferPersistences);
    }
};

}  // namespace korvel::Commons::ShopSystem
