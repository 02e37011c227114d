// The in-app purchases as the other areas hold them. The defaults answer as a store that never
// became ready does, so a stand-in need only say what it changes.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "commons/iapsystem/IAPTypes.h"
#include "engine/core/Event.h"

namespace korvel::Commons::IapSystem {

class IIAPSystem {
public:
    virtual ~IIAPSystem() = default;

    // Whether the store is ready (true) or failed to start (false), raised once.
    engine::Event<bool> OnSystemInitialized;
    // A purchase this session delivered, with its product key.
    engine::Event<const std::string&> OnProductPurchased;
    engine::Event<> OnNoAdsEnabled;

    // Buys the product; onComplete(success) is always called, also when nothing could start.
    virtual void TryToPurchaseProduct(const std::string& iapType,
                                      std::function<void(bool)> onComplete) {
        (void)iapType;
        if (onComplete)
            onComplete(false);
    }
    // Asks the store to deliver again what was owned; onComplete may be empty.
    virtual void RestorePurchases(std::function<void(bool)> onComplete) {
        if (onComplete)
            onComplete(false);
    }
    virtual void UnlockNoAds(bool doSavePersistence) { (void)doSavePersistence; }
    [[nodiscard]] virtual bool IsProductPurchased(const std::string& iapType) const {
        (void)iapType;
        return false;
    }
    // The store's price in the player's currency and its ISO code; (0, "") when unknown.
    [[nodiscard]] virtual std::pair<double, std::string> GetProductPriceAndISOCode(
        const std::string& iapType) const {
        (void)iapType;
        return {0.0, {}};
    }
    // The store's price text ("$1.99"); empty when unknown.
    [[nodiscard]] virtual std::string GetProductPriceWithCurrencySymbol(
        const std::string& iapType) const {
        (void)iapType;
        return {};
    }
    virtual void SetForcedAdsState(ForcedAdsState state) { (void)state; }
    [[nodiscard]] virtual bool IsInitialized() const { return false; }
    // Whether forced ads are off for this player.
    virtual bool IsNoAdsEnabled() const = 0;
};

}  // namespace korvel::Commons::IapSystem
