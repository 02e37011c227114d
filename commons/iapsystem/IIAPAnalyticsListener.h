// Told when a purchase attempt ends, with the catalogue price.
#pragma once

#include <string>

namespace korvel::Commons::IapSystem {

class IIAPAnalyticsListener {
public:
    virtual ~IIAPAnalyticsListener() = default;
    virtual void IAPProductPurchaseResulted(const std::string& iapType, double price,
                                            bool success) = 0;
};

}  // namespace korvel::Commons::IapSystem
