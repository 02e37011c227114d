// Colour arithmetic used while building the draw list.
#include "engine/render/DrawColor.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t ToByte(float v) {
    // Rounds half away from zero, as lround does, without the library call
    // (every colour of every frame comes through here). The fraction of a
    // float of 0..255 is exact, so the test against a half is too.
    if (!(v > 0.0f)) {
        return 0;  // also NaN
    }
    const float scaled = std::min(v, 1.0f) * 255.0f;
    const int whole = static_cast<int>(scaled);
    return static_cast<std::uint8_t>(whole + (scaled - static_cast<float>(whole) >= 0.5f ? 1 : 0));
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
