// An item as authored: its id (used in records and in the item cache), its
// class and quality. The game's item asset extends it.
#pragma once

#include <string>

namespace korvel::Commons::MetaGame::Blueprint {

struct ItemData {
    virtual ~ItemData() = default;

    std::string id;
    std::string itemClass;
    bool isLevelZeroItem = false;
    int qualityLevel = 0;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
