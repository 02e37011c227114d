// Ready-made sprites for the flat look this build draws in: rounded panels,
// pills, circles and letter tiles. Each call makes a new sprite, so callers
// may keep or share the result as they like.
#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace engine {

class Sprites {
public:
    // A rounded rectangle; radius is a part of the shorter side (0.5 = pill).
    // The shadow, when not transparent, peeks out below by shadowOffset of
    // the shorter side.
    static SpriteRef Rounded(std::string name, float radius, DrawColor color = {},
                             DrawColor shadow = {0, 0, 0, 0}, float shadowOffset = 0.04f);
    static SpriteRef Circle(std::string name, DrawColor color = {},
                            DrawColor shadow = {0, 0, 0, 0});
    // A raised tile with a glyph: a letter of the puzzle, an icon's symbol.
    static SpriteRef Tile(std::string name, std::string glyph, DrawColor face, DrawColor glyphColor,
                          DrawColor edge);
};

}  // namespace engine
