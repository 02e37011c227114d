// The scene's store of reusable item instances, one per item id.
#pragma once

#include <string>

#include "engine/core/Transform.h"

namespace korvel::Commons::MetaGame::Blueprint {

class ItemController;

class IItemCacher {
public:
    virtual ~IItemCacher() = default;
    // Puts the cached instance of that id back under the cache root.
    virtual void RecycleMe(const std::string& name) = 0;
    [[nodiscard]] virtual engine::Transform* Root() const = 0;
    virtual void CleanUp() = 0;
    // The cached instance (it stays in the cache), or null.
    [[nodiscard]] virtual ItemController* GetItem(const std::string& itemDataItemId) = 0;
    virtual void Cache() = 0;
    // Parents the item under the cache root and hides it.
    virtual void ReturnItem(ItemController& item) = 0;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
