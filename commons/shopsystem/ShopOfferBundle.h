// An offer made of other offers, granted together for one price.
#pragma once

#include <memory>
#include <vector>

#include "commons/shopsystem/ShopOfferBase.h"

namespace korvel::Commons::ShopSystem {

class ShopOfferBundle final : public ShopOfferBase {
public:
    static constexpr const char* OfferTypeId = "Bundle";

    std::vector<std::shared_ptr<ShopOfferBase>> shopOffers;

    void Validate() override {
        for (const auto& offer : shopOffers) {
            if (offer)
                offer->Validate();
        }
    }
    std::string OfferType() const override { return OfferTypeId; }
};

}  // namespace korvel::Commons::ShopSystem
