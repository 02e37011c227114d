// Settings record of the shop: every offer, in the order the shop lists them. The offers are
// of the game's own kinds, so the game reads this record (each offer by its type tag).
#pragma once

#include <memory>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/shopsystem/ShopOfferBase.h"

namespace korvel::Commons::ShopSystem {

class ShopSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.ShopSystem.ShopSystemParameters";

    std::vector<std::shared_ptr<ShopOfferBase>> offers;
};

}  // namespace korvel::Commons::ShopSystem
