// The shop as the game's other areas hold it.
#pragma once

#include <memory>
#include <string>

#include "commons/shopsystem/IShopOfferProcessor.h"
#include "commons/shopsystem/ShopOfferBase.h"
#include "engine/core/Event.h"

namespace korvel::Commons::ShopSystem {

class IShopSystem {
public:
    virtual ~IShopSystem() = default;

    // Raised once, with true, at the end of the shop's start.
    engine::Event<bool> OnSystemInitialized;

    // An unknown id is an error naming it.
    [[nodiscard]] virtual std::shared_ptr<ShopOfferBase> GetShopOfferWithId(
        const std::string& id) const = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual IShopOfferProcessor& ShopOfferProcessor() = 0;
};

}  // namespace korvel::Commons::ShopSystem
