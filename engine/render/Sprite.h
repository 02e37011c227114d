// A sprite as this build draws it: no bitmap art, but a flat shape with an
// optional soft drop shadow and an optional glyph on top (a tile's letter, an
// icon's symbol). Images and sprite renderers tint it with their own colour.
#pragma once

#include <memory>
#include <string>

#include "engine/render/DrawItem.h"

namespace engine {

struct Sprite {
    std::string name;
    ShapeKind shape = ShapeKind::RoundedRect;
    float cornerRadius = 0.2f;          // of the shorter side
    DrawColor color;                    // multiplied by the tint of whoever draws it
    DrawColor shadowColor{0, 0, 0, 0};  // alpha 0: no shadow
    float shadowOffset = 0.06f;         // of the shorter side, drawn below the shape
    std::string glyph;
    DrawColor glyphColor{255, 255, 255, 255};
    float glyphScale = 0.6f;  // glyph size as a part of the shorter side
    bool glyphBold = true;
};

using SpriteRef = std::shared_ptr<const Sprite>;

}  // namespace engine
