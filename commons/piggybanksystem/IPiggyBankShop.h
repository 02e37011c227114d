// The shop as the piggy bank sees it: one offer processed at a time with an answer, and the
// store price of a product key.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "commons/piggybanksystem/PiggyBankShopOffer.h"

namespace korvel::Commons::PiggyBankSystem {

class IPiggyBankShop {
public:
    using PurchaseCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~IPiggyBankShop() = default;
    // False while the shop has no way to take a payment.
    [[nodiscard]] virtual bool HasProcessor() const = 0;
    // Every call ends with exactly one answer.
    virtual void ProcessOffer(const PiggyBankShopOffer& offer, PurchaseCallback onComplete) = 0;
    // (decimal price, ISO currency code) of the product, when the store knows it.
    [[nodiscard]] virtual std::optional<std::pair<double, std::string>> GetProductPriceAndISOCode(
        const std::string& iapType) const = 0;
};

}  // namespace korvel::Commons::PiggyBankSystem
