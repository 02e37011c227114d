// The payload of the item-placed effect: what kind of bookstore item went down.
#pragma once

#include "commons/fx/FxArguments.h"

namespace korvel::Plovets::Gameflow::GameFx {

struct ItemPlacementFxArgs final : korvel::Commons::Fx::FxArguments::IEventArgs {
    enum class ItemType {
        Small = 0,
        Big = 1,
        WoodenGround = 2,
        CarpetGround = 3,
        CeramicGround = 4
    };

    explicit ItemPlacementFxArgs(ItemType itemType) : itemType(itemType) {}

    ItemType itemType;
};

}  // namespace korvel::Plovets::Gameflow::GameFx
