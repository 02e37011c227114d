// The piggy bank's shop while the game has no store to buy through: it sells nothing and
// answers every buy-out with a failure, so the panel says so and nothing is paid.
#pragma once

#include "commons/piggybanksystem/IPiggyBankShop.h"

namespace korvel::Plovets::Monetization {

class PiggyBankShopStandIn final : public korvel::Commons::PiggyBankSystem::IPiggyBankShop {
public:
    static constexpr const char* NoStoreMessage = "Store Not Available";

    bool HasProcessor() const override { return false; }
    void ProcessOffer(const korvel::Commons::PiggyBankSystem::PiggyBankShopOffer&,
                      PurchaseCallback onComplete) override {
        if (onComplete)
            onComplete(false, NoStoreMessage);
    }
    std::optional<std::pair<double, std::string>> GetProductPriceAndISOCode(
        const std::string&) const override {
        return std::nullopt;
    }
};

}  // namespace korvel::Plovets::Monetization
