// The item a task unlocks and the bookstore slot that receives it.
#pragma once

#include <memory>
#include <string>

#include "game/Metagame/Bookstore/PlovetsMetaItem.h"

namespace korvel::Plovets::Metagame {

struct UnlockableItem {
    std::string slotGuid;
    std::shared_ptr<const PlovetsMetaItem> item;
};

}  // namespace korvel::Plovets::Metagame
