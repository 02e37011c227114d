// Takes an offer's current price; the game knows how each kind of price is paid.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/shopsystem/ShopOfferBase.h"

namespace korvel::Commons::ShopSystem {

class IShopOfferPaymentHandler {
public:
    using PaymentCompleteCallback = std::function<void(bool success, const std::string& message)>;
    virtual ~IShopOfferPaymentHandler() = default;
    virtual void HandlePayment(const std::shared_ptr<ShopOfferBase>& offer,
                               PaymentCompleteCallback paymentCompleteCallback) = 0;
};

}  // namespace korvel::Commons::ShopSystem
