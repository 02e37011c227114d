// The piggy bank's shop: a full bank is bought out as a store product through the in-app
// purchases, which ask the player on the store's own sheet. The bank pays its saved coins
// itself once the payment is through, so the product grants nothing of its own.
#pragma once

#include <memory>

#include "commons/iapsystem/IIAPSystem.h"
#include "commons/piggybanksystem/IPiggyBankShop.h"

namespace korvel::Plovets::Monetization {

class PiggyBankStoreShop final : public korvel::Commons::PiggyBankSystem::IPiggyBankShop {
public:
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

private:
    std::weak_ptr<korvel::Commons::IapSystem::IIAPSystem> purchases_;
};

}  // namespace korvel::Plovets::Monetization
