// Told of every purchase the store delivers, of the no-ads unlock and of the forced-ads switch.
#pragma once

#include <string>

#include "commons/iapsystem/IAPTypes.h"

namespace korvel::Commons::IapSystem {

class IIAPPurchaseListener {
public:
    virtual ~IIAPPurchaseListener() = default;
    virtual void OnIAPPurchased(const std::string& iapType, ProductActivationType activationType) = 0;
    virtual void OnNoAdsUnlocked() = 0;
    virtual void OnForcedAdsStateChanged(ForcedAdsState state) = 0;
};

}  // namespace korvel::Commons::IapSystem
