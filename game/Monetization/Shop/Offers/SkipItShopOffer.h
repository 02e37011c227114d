// A shop offer of type "Skip_It". Grants its item amount of skip tokens.
#pragma once

#include "commons/shopsystem/ShopOfferBase.h"

namespace korvel::Plovets::Monetization::Shop {

class SkipItShopOffer final : public korvel::Commons::ShopSystem::ShopOfferBase {
public:
    static constexpr const char* OfferTypeId = "Skip_It";
    std::string OfferType() const override { return OfferTypeId; }
};

}  // namespace korvel::Plovets::Monetization::Shop
