// Colour parsing, formatting and blending.
#include "engine/math/Color.h"

#include <fmt/format.h>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Converts colours between hex text, bytes and float channels, and blends them. Parsing goes
// through HexDigit, whose -1 for a non-hex character makes FromHex reject the whole text, and ends
// in FromBytes, which maps 0 to 255 onto 0 to 1.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    int digits[8];
    // Must come before the loop, as digits has room for only 8 entries.
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) {
            return std::nullopt;
        }
    }
    // Alpha stays 255, fully opaque, when the text has only 3 or 6 digits.
    int bytes[4] = {255, 255, 255, 255};
    if (text.size() <= 4) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Times 17 repeats the digit: 8 becomes 136, which is 88 in hex, and F becomes 255.
            bytes[i] = digits[i] * 17;
        }
    } else {
        for (std::size_t i = 0; i < text.size() / 2; ++i) {
            bytes[i] = digits[2 * i] * 16 + digits[2 * i + 1];
        }
    }
    return FromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                     static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
}

std::string Color::ToHex() const {
    // Clamping first keeps each channel to two digits; 0.5 gives 127.5, which rounds to 128,
    // written 80.
    auto byte = [](float v) { return Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

Color Color::FromBytes(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                       std::uint8_t alpha) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

Color Color::Lerp(Color x, Color y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(Color x, Color y, float t) {
    return x + (y - x) * t;
}

}  // namespace engine
