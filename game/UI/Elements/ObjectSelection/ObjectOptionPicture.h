// The picture of an item option as a tile draws it in this build's flat look:
// the item's parts seen from the front, each a rectangle in the option's
// colour, inside a unit square (0..1 from the bottom-left), back parts first.
#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace korvel::Plovets::UI::Elements::ObjectSelection {

struct ObjectOptionPicture {
    struct Part {
        engine::Vector2 min;
        engine::Vector2 max;
        engine::Color colour;
    };
    std::vector<Part> parts;
};

}  // namespace korvel::Plovets::UI::Elements::ObjectSelection
