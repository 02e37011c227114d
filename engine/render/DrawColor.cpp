// Colour arithmetic used while building the draw list.
#include "engine/render/DrawColor.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
std::uint8_t Mul(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((static_cast<unsigned>(a) * b + 127u) / 255u);
}
}  // namespace

DrawColor DrawColor::WithAlphaScaled(float factor) const {
    DrawColor c = *this;
    c.a = ToByte(static_cast<float>(a) / 255.0f * factor);
    return c;
}

DrawColor DrawColor::Tinted(const DrawColor& tint) const {
    return DrawColor{Mul(r, tint.r), Mul(g, tint.g), Mul(b, tint.b), Mul(a, tint.a)};
}

DrawColor DrawColor::FromFloats(float r, float g, float b, float a) {
    return DrawColor{ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

}  // namespace engine
