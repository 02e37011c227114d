// Turns a sprite placed in a rectangle into draw-list items; shared by UI
// images and world sprite renderers so both look the same.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

struct SpriteDraw {
    DrawSortKey key;
    DrawRect rect;
    DrawColor tint;
    ShapeFill fill;
    std::optional<DrawRect> clip;
    std::string_view name;  // copied into the items; needs to live only through Append
};

class SpriteDrawing {
public:
    // A missing sprite draws the rectangle in the tint colour, like a plain
    // white sprite would.
    static void Append(DrawList& list, const Sprite* sprite, const SpriteDraw& draw);
};

}  // namespace engine
