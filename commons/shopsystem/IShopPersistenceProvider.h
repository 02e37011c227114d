// Where the shop keeps its purchase history.
#pragma once

#include <memory>

#include "commons/shopsystem/ShopPersistence.h"

namespace korvel::Commons::ShopSystem {

class IShopPersistenceProvider {
public:
    virtual ~IShopPersistenceProvider() = default;
    virtual std::shared_ptr<ShopPersistence> GetPersistence() = 0;
    virtual void Save(bool writeFile) = 0;
};

}  // namespace korvel::Commons::ShopSystem
