// A bookstore item or floor placed.
#pragma once

#include <cstdint>

#include "commons/fx/FxArguments.h"

namespace korvel::Plovets::Gameflow::GameFx {

// Carries the kind of item or floor placed to MetaSoundHandler, whose switch picks the clip; a
// kind added here needs a case there, or its placement throws.
struct ItemPlacementFxArgs final : korvel::Commons::Fx::FxArguments::IEventArgs {
    enum class ItemType : std::int32_t {
        Small = 0,
        Big = 1,
        WoodenGround = 2,
        CarpetGround = 3,
        CeramicGround = 4,
    };
    explicit ItemPlacementFxArgs(ItemType itemType) : type(itemType) {}
    ItemType type;
};

}  // namespace korvel::Plovets::Gameflow::GameFx
