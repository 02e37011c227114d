// A shop offer of type "Piggy_Bank". Grants the piggy bank's buy-out; the bank pays itself out.
#pragma once

#include "commons/shopsystem/ShopOfferBase.h"

namespace korvel::Plovets::Monetization::Shop {

class PiggyBankShopOffer final : public korvel::Commons::ShopSystem::ShopOfferBase {
public:
    static constexpr const char* OfferTypeId = "Piggy_Bank";
    std::string OfferType() const override { return OfferTypeId; }
};

}  // namespace korvel::Plovets::Monetization::Shop
