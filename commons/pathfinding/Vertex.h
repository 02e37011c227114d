// A polygon point with its index in the outline.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include <limits>
#include "engine/math/Vector2.h"

namespace korvel::Commons::Utility::Poly {

// Pairs a position with an index and treats both as its identity, so equal positions with
// different indices are different vertices. Equality and hashing use the same three values and
// have to change together.
struct Vertex {
    engine::Vector2 position;
    std::int32_t index = 0;

    Vertex() = default;
    Vertex(engine::Vector2 position_, std::int32_t index_) : position(position_), index(index_) {}

    // Coordinates compare exactly, without tolerance, and a NaN coordinate makes a vertex unequal
    // even to itself.
    friend bool operator==(const Vertex& a, const Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y && a.index == b.index;
    }

    // ((hash(x) ^ (hash(y) << 2)) * 397) ^ index, a float hashing as its bit
    // pattern (both zeros as 0, every NaN alike).
    std::int32_t GetHashCode() const {
        const auto hx = static_cast<std::uint32_t>(FloatHash(position.x));
        const auto hy = static_cast<std::uint32_t>(FloatHash(position.y));
        // Unsigned arithmetic lets the shift and product wrap instead of overflowing a signed
        // integer.
        const std::uint32_t mixed = (hx ^ (hy << 2U)) * 397U;
        return static_cast<std::int32_t>(mixed ^ static_cast<std::uint32_t>(index));
    }

    std::string ToString() const {
        return "(" + FloatText(position.x) + ", " + FloatText(position.y) + ") (" +
               std::to_string(index) + ")";
    }

    static std::int32_t FloatHash(float value) {
        // Negative zero equals zero but has different bits, so without this equal vertices could
        // hash differently.
        if (value == 0.0f) {
            return 0;
        }
        if (std::isnan(value)) {
            return std::bit_cast<std::int32_t>(std::numeric_limits<float>::quiet_NaN());
        }
        return std::bit_cast<std::int32_t>(value);
    }

private:
    static std::string FloatText(float value) {
        std::string text = std::to_string(value);
        // Trailing zeros stop at the decimal point, so 2.500000 becomes 2.5 and 10.000000 becomes
        // 10 once the point is dropped.
        while (text.size() > 1 && text.back() == '0') {
            text.pop_back();
        }
        if (!text.empty() && text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
};

}  // namespace korvel::Commons::Utility::Poly
