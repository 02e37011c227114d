// Grants what an offer contains; the game knows what each offer type means.
#pragma once

#include <memory>

#include "commons/shopsystem/ShopOfferBase.h"
#include "commons/shopsystem/ShopOfferBundle.h"

namespace korvel::Commons::ShopSystem {

class IShopOfferContentHandler {
public:
    virtual ~IShopOfferContentHandler() = default;
    virtual void ReceiveOfferContents(const ShopOfferBase& offer, bool isPartOfABundle) = 0;
    virtual void ReceiveOfferBundleContents(const ShopOfferBundle& bundle) = 0;
};

}  // namespace korvel::Commons::ShopSystem
