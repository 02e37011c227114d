// Takes a shop offer's current price: nothing for "Free", a store purchase for "IAP", a
// rewarded video for "RV", and gems or coins from the wallet for "Gem" and "Coin".
#pragma once

#include <memory>

#include "commons/iapsystem/IIAPSystem.h"
#include "commons/monetization/MonetizationInterfaces.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/shopsystem/IShopOfferPaymentHandler.h"

namespace korvel::Plovets::Monetization {

class ShopOfferPaymentHandler final : public korvel::Commons::ShopSystem::IShopOfferPaymentHandler {
public:
    static constexpr const char* PaymentSuccessful = "Payment Successful";
    static constexpr const char* PaymentFailed = "Payment Failed";
    static constexpr const char* RewardReceived = "Reward Received";
    static constexpr const char* RewardCanceled = "Reward Canceled";
    static constexpr const char* InsufficientGems = "Insufficient Gems";
    static constexpr const char* InsufficientCoins = "Insufficient Coins";

    ShopOfferPaymentHandler(
        std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem,
        std::shared_ptr<korvel::Commons::Monetization::IMonetizationSystem> monetizationSystem,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem)
        : iapSystem_(std::move(iapSystem)),
          monetizationSystem_(std::move(monetizationSystem)),
          currencySystem_(std::move(currencySystem)) {}

    // An unknown price kind is an argument-out-of-range error (the settings check refuses
    // one at start-up, so this means a record made in code).
    void HandlePayment(const std::shared_ptr<korvel::Commons::ShopSystem::ShopOfferBase>& offer,
                       PaymentCompleteCallback paymentCompleteCallback) override;

private:
    void Answer(bool success, const std::string& message);

    std::shared_ptr<korvel::Commons::IapSystem::IIAPSystem> iapSystem_;
    std::shared_ptr<korvel::Commons::Monetization::IMonetizationSystem> monetizationSystem_;
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem_;
    PaymentCompleteCallback pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvel::Plovets::Monetization
