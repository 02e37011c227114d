// A shop offer of type "NoAds". Grants the no-ads unlock.
#pragma once

#include "commons/shopsystem/ShopOfferBase.h"

namespace korvel::Plovets::Monetization::Shop {

class NoAdsShopOffer final : public korvel::Commons::ShopSystem::ShopOfferBase {
public:
    static constexpr const char* OfferTypeId = "NoAds";
    std::string OfferType() const override { return OfferTypeId; }
};

}  // namespace korvel::Plovets::Monetization::Shop
