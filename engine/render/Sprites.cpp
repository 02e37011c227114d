// Stock sprite shapes.
#include "engine/render/Sprites.h"

#include <memory>

namespace engine {

// Builds each stock sprite as a fresh mutable object and hands it out as a shared pointer to
// const, so its fields are set here and then only read through the result. Fields a builder does
// not assign keep the defaults of Sprite, such as the empty glyph of panels and circles.
SpriteRef Sprites::Rounded(std::string name, float radius, DrawColor color, DrawColor shadow,
                           float shadowOffset) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->shape = ShapeKind::RoundedRect;
    sprite->cornerRadius = radius;
    sprite->color = color;
    sprite->shadowColor = shadow;
    sprite->shadowOffset = shadowOffset;
    return sprite;
}

// Takes no offset, so a visible shadow sits at the default 0.06 of the shorter side.
SpriteRef Sprites::Circle(std::string name, DrawColor color, DrawColor shadow) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->shape = ShapeKind::Circle;
    sprite->color = color;
    sprite->shadowColor = shadow;
    return sprite;
}

SpriteRef Sprites::Tile(std::string name, std::string glyph, DrawColor face, DrawColor glyphColor,
                        DrawColor edge) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->shape = ShapeKind::RoundedRect;
    sprite->cornerRadius = 0.18f;
    sprite->color = face;
    // The edge is simply the shadow: on a tile 100 high and wide it shows as a strip 7 high below
    // the face.
    sprite->shadowColor = edge;
    sprite->shadowOffset = 0.07f;
    sprite->glyph = std::move(glyph);
    sprite->glyphColor = glyphColor;
    sprite->glyphScale = 0.58f;
    return sprite;
}

}  // namespace engine
