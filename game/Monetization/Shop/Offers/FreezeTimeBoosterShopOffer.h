// A shop offer of type "Freeze_Time_Booster". Grants its item amount of freeze-time boosters.
#pragma once

#include "commons/shopsystem/ShopOfferBase.h"

namespace korvel::Plovets::Monetization::Shop {

class FreezeTimeBoosterShopOffer final : public korvel::Commons::ShopSystem::ShopOfferBase {
public:
    static constexpr const char* OfferTypeId = "Freeze_Time_Booster";
    std::string OfferType() const override { return OfferTypeId; }
};

}  // namespace korvel::Plovets::Monetization::Shop
