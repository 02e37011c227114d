// The piggy bank bought out through the in-app purchases.
#include "game/Monetization/PiggyBank/PiggyBankStoreShop.h"

namespace korvel::Plovets::Monetization {

bool PiggyBankStoreShop::HasProcessor() const {
    auto purchases = purchases_.lock();
    return purchases && purchases->IsInitialized();
}

void PiggyBankStoreShop::ProcessOffer(
    const korvel::Commons::PiggyBankSystem::PiggyBankShopOffer& offer,
    PurchaseCallback onComplete) {
    auto purchases = purchases_.lock();
    if (!purchases) {
        if (onComplete)
            onComplete(false, NoStoreMessage);
        return;
    }
    // The purchases answer every request exactly once, also one that cannot start.
    purchases->TryToPurchaseProduct(offer.iapType, [onComplete = std::move(onComplete)](bool ok) {
        if (onComplete)
            onComplete(ok, ok ? PaymentSuccessful : PaymentFailed);
    });
}

std::optional<std::pair<double, std::string>> PiggyBankStoreShop::GetProductPriceAndISOCode(
    const std::string& iapType) const {
    auto purchases = purchases_.lock();
    if (!purchases)
        return std::nullopt;
    auto price = purchases->GetProductPriceAndISOCode(iapType);
    if (price.second.empty())
        return std::nullopt;
    return price;
}

}  // namespace korvel::Plovets::Monetization
