// A shop offer of type "Block_Placer_Booster". Grants its item amount of block-placer boosters.
#pragma once

#include "commons/shopsystem/ShopOfferBase.h"

namespace korvel::Plovets::Monetization::Shop {

class BlockPlacerBoosterShopOffer final : public korvel::Commons::ShopSystem::ShopOfferBase {
public:
    static constexpr const char* OfferTypeId = "Block_Placer_Booster";
    std::string OfferType() const override { return OfferTypeId; }
};

}  // namespace korvel::Plovets::Monetization::Shop
