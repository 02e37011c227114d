// How an item option is unlocked. The plugin only carries it to the UI.
#pragma once

#include <string>

namespace korvel::Commons::MetaGame::Blueprint {

enum class ItemOptionUnlockTypes {
    Standard = 0,
    RewardedVideo = 1,
    InAppPurchase = 2,
    Free = 3,
    Prize = 4,
    Custom = 5,
};

struct UnlockData {
    ItemOptionUnlockTypes UnlockType = ItemOptionUnlockTypes::Standard;
    std::string CustomUnlockData;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
