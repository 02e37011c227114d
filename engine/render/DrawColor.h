// An 8-bit RGBA colour as the painters consume it. Kept apart from the engine's
// float colour so the draw list stays plain data that any painter can read.
#pragma once

#include <cstdint>

namespace engine {

struct DrawColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    friend bool operator==(const DrawColor&, const DrawColor&) = default;

    // Multiplies the alpha channel by a 0..1 factor (canvas-group fading).
    DrawColor WithAlphaScaled(float factor) const;
    // Component-wise product, as a tint applied over a sprite's own colour.
    DrawColor Tinted(const DrawColor& tint) const;
    static DrawColor FromFloats(float r, float g, float b, float a);
};

}  // namespace engine
