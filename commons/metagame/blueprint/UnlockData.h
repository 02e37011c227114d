// How an item option is unlocked. The plugin only carries it to the UI.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "engine/serialization/Fields.h"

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

    template <class V>
    void Fields(V& v) {
        v("UnlockType", UnlockType);
        v(engine::OmittedWhenDefault("CustomUnlockData"), CustomUnlockData);
    }
};

}  // namespace korvel::Commons::MetaGame::Blueprint

// The names a data file may give an unlock kind by.
template <>
struct engine::EnumNames<korvel::Commons::MetaGame::Blueprint::ItemOptionUnlockTypes> {
    using E = korvel::Commons::MetaGame::Blueprint::ItemOptionUnlockTypes;
    static constexpr std::array<std::pair<E, std::string_view>, 6> values{
        {{E::Standard, "Standard"},
         {E::RewardedVideo, "RewardedVideo"},
         {E::InAppPurchase, "InAppPurchase"},
         {E::Free, "Free"},
         {E::Prize, "Prize"},
         {E::Custom, "Custom"}}};
};
