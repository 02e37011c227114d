// The saved record of the in-app purchases: what was bought, what was paid for and not yet
// delivered, and the bought no-ads flag.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace korvel::Commons::IapSystem {

// Keeps purchases as two lists of product keys and a flag, with helpers that add a key only where
// it is absent. A key enters the pending list before payment and moves to the purchased list on
// delivery. Nothing here writes to disk: a change lasts only once the owner of the record saves
// it.
struct IAPPersistence {
    static constexpr const char* TypeName = "korvel.Commons.IapSystem.IAPPersistence";

    std::vector<std::string> purchasedProducts;
    std::vector<std::string> purchasePendingProducts;
    bool isNoAdsEnabled = false;

    template <class V>
    void Fields(V& v) {
        // The members go in as lvalues, so one visitor can read them and another can fill them.
        v("purchasedProducts", purchasedProducts);
        v("purchasePendingProducts", purchasePendingProducts);
        v("isNoAdsEnabled", isNoAdsEnabled);
    }

    void PurchaseIAP(const std::string& iapType, bool doRemoveFromPendingProducts) {
        // False leaves the mark in place, for a caller that only notes ownership while a delivery
        // may still follow.
        if (doRemoveFromPendingProducts)
            RemovePending(iapType);
        if (!HasIAPBeenPurchased(iapType))
            purchasedProducts.push_back(iapType);
    }
    void AddPending(const std::string& iapType) {
        if (!IsPending(iapType))
            purchasePendingProducts.push_back(iapType);
    }
    void RemovePending(const std::string& iapType) {
        // Erases every equal entry and does nothing when there is none.
        std::erase(purchasePendingProducts, iapType);
    }
    void UnlockNoAds() { isNoAdsEnabled = true; }
    [[nodiscard]] bool HasIAPBeenPurchased(const std::string& iapType) const {
        return std::find(purchasedProducts.begin(), purchasedProducts.end(), iapType) !=
               purchasedProducts.end();
    }
    [[nodiscard]] bool IsPending(const std::string& iapType) const {
        return std::find(purchasePendingProducts.begin(), purchasePendingProducts.end(),
                         iapType) != purchasePendingProducts.end();
    }
};

}  // namespace korvel::Commons::IapSystem
