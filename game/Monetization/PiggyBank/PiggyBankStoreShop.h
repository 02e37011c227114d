// The piggy bank's shop: a full bank is bought out as a store product through the in-app
// purchases, which ask the player on the store's own sheet. The bank pays its saved coins
// itself once the payment is through, so the product grants nothing of its own. A buy-out the
// store was paid for before the game quit arrives at the next start as a delivery from outside
// the session; it is handed on so the bank pays it then. A restore hands nothing on: the
// buy-out is consumed, and paying it again would pay twice.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/iapsystem/IIAPPurchaseListener.h"
#include "commons/iapsystem/IIAPSystem.h"
#include "commons/piggybanksystem/IPiggyBankShop.h"

namespace korvel::Plovets::Monetization {

class PiggyBankStoreShop final : public korvel::Commons::PiggyBankSystem::IPiggyBankShop,
                                 public korvel::Commons::IapSystem::IIAPPurchaseListener {
public:
    using PaidBeforeQuit = std::function<void(const std::string& iapType)>;

    static constexpr const char* NoStoreMessage = "Store Not Available";
    static constexpr const char* PaymentSuccessful = "Payment Successful";
    static constexpr const char* PaymentFailed = "Payment Failed";

    explicit PiggyBankStoreShop(std::weak_ptr<korvel::Commons::IapSystem::IIAPSystem> purchases)
        : purchases_(std::move(purchases)) {}

    bool HasProcessor() const override;
    void ProcessOffer(const korvel::Commons::PiggyBankSystem::PiggyBankShopOffer& offer,
                      PurchaseCallback onComplete) override;
    std::optional<std::pair<double, std::string>> GetProductPriceAndISOCode(
        const std::string& iapType) const override;

    // Told of each product paid in an earlier run and delivered now.
    void SetOnPaidBeforeQuit(PaidBeforeQuit onPaid) { onPaidBeforeQuit_ = std::move(onPaid); }
    void OnIAPPurchased(const std::string& iapType,
                        korvel::Commons::IapSystem::ProductActivationType activation) override {
        if (activation ==
                korvel::Commons::IapSystem::ProductActivationType::PurchasedOutsideOfSession &&
            onPaidBeforeQuit_)
            onPaidBeforeQuit_(iapType);
    }
    void OnNoAdsUnlocked() override {}
    void OnForcedAdsStateChanged(korvel::Commons::IapSystem::ForcedAdsState) override {}

private:
    std::weak_ptr<korvel::Commons::IapSystem::IIAPSystem> purchases_;
    PaidBeforeQuit onPaidBeforeQuit_;
};

}  // namespace korvel::Plovets::Monetization
