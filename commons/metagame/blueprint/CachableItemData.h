// An item template the scene keeps one reusable instance of, for records
// that put another item than the slot's own into a slot.
#pragma once

#include <functional>

#include "engine/core/Transform.h"

namespace korvel::Commons::MetaGame::Blueprint {

class ItemController;

struct CachableItemData {
    // Builds one instance of the template under the given parent.
    std::function<ItemController&(engine::Transform* parent)> itemController;
    int preCacheAmount = 1;  // one instance is cached per entry whatever it says
};

}  // namespace korvel::Commons::MetaGame::Blueprint
