// Paying each kind of shop price.
#include "game/Monetization/Shop/ShopOfferPaymentHandler.h"

#include "commons/Exceptions/ArgumentException.h"
#include "game/Monetization/Shop/ShopOfferTypes.h"

namespace korvel::Plovets::Monetization {

using Shop::ShopCostTypes;

// Charges an offer's price and reports the outcome through a single callback held in pending_.
// HandlePayment stores the callback, then either answers before it returns or leaves the answer to
// the result handler of a purchase or video. Answer moves the callback out and clears pending_
// before running it, so a stored callback runs at most once and may itself start another payment.
void ShopOfferPaymentHandler::Answer(bool success, const std::string& message) {
    auto callback = std::move(pending_);
    pending_ = nullptr;
    if (callback)
        callback(success, message);
}

void ShopOfferPaymentHandler::HandlePayment(
    const std::shared_ptr<korvel::Commons::ShopSystem::ShopOfferBase>& offer,
    PaymentCompleteCallback paymentCompleteCallback) {
    pending_ = std::move(paymentCompleteCallback);
    if (offer->IsCostPaymentRestricted()) {
        Answer(false, "");
        return;
    }
    const auto& cost = offer->Cost();
    // The result handlers below capture this and may outlive the handler. The token expires when
    // its owner is destroyed, so a late result is dropped before it touches a member.
    std::weak_ptr<bool> alive = alive_;
    if (cost.costType == ShopCostTypes::Free) {
        Answer(true, "");
    } else if (cost.costType == ShopCostTypes::IAP) {
        if (!iapSystem_) {
            Answer(false, PaymentFailed);
            return;
        }
        iapSystem_->TryToPurchaseProduct(cost.optionalIapType, [this, alive](bool success) {
            if (!alive.expired())
                Answer(success, success ? PaymentSuccessful : PaymentFailed);
        });
    } else if (cost.costType == ShopCostTypes::RV) {
        if (!monetizationSystem_) {
            Answer(false, RewardCanceled);
            return;
        }
        monetizationSystem_->MarkAdOpportunity(
            korvel::Commons::Monetization::AttributionAdPlacementType::GenericRewarded,
            [this, alive](bool watched) {
                if (!alive.expired())
                    Answer(watched, watched ? RewardReceived : RewardCanceled);
            });
    } else if (cost.costType == ShopCostTypes::Gem || cost.costType == ShopCostTypes::Coin) {
        const bool gem = cost.costType == ShopCostTypes::Gem;
        const std::string currency = gem ? "gem" : "coin";
        int missing = 0;
        // A missing wallet counts as not being able to pay.
        if (currencySystem_ &&
            currencySystem_->CanAffordCurrencyAmount(currency, cost.optionalCostAmount, missing)) {
            // The price is taken before the answer, so whatever the callback does comes after the
            // charge.
            currencySystem_->RemoveCurrency(currency, cost.optionalCostAmount, true);
            Answer(true, "");
        } else {
            Answer(false, gem ? InsufficientGems : InsufficientCoins);
        }
    } else {
        // The callback is dropped without being run; the caller learns of this failure from the
        // exception alone.
        pending_ = nullptr;
        throw korvel::Commons::ArgumentOutOfRangeException(
            "[ShopSystem] Undefined shop offer cost type. Type: " + cost.costType, "costType");
    }
}

}  // namespace korvel::Plovets::Monetization
