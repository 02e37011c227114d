// A pair of 32-bit integers, as grid coordinates; arithmetic wraps.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace korvel::Commons::Utility::Math {

// Computes sums and differences in 64 bits and cuts them back to 32, so overflow wraps instead of
// being undefined.
struct VectorInt2 {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr VectorInt2() = default;
    constexpr VectorInt2(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    // Widening comes before the subtraction, so even the largest gap on one axis, 4294967295, is
    // exact.
    static std::int64_t Manhattan(const VectorInt2& a, const VectorInt2& b) {
        return std::llabs(std::int64_t{a.x} - b.x) + std::llabs(std::int64_t{a.y} - b.y);
    }
    friend constexpr bool operator==(const VectorInt2&, const VectorInt2&) = default;
    friend VectorInt2 operator+(const VectorInt2& a, const VectorInt2& b) {
        return {Wrap(std::int64_t{a.x} + b.x), Wrap(std::int64_t{a.y} + b.y)};
    }
    friend VectorInt2 operator-(const VectorInt2& a, const VectorInt2& b) {
        return {Wrap(std::int64_t{a.x} - b.x), Wrap(std::int64_t{a.y} - b.y)};
    }
    std::string ToString() const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
    // Equal pairs hash alike, but so do swapped ones: (1, 2) and (2, 1) both give 3.
    std::int32_t GetHashCode() const { return x ^ y; }

private:
    // Going through uint32_t keeps the low 32 bits: 2147483648 becomes -2147483648.
    static std::int32_t Wrap(std::int64_t v) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
};

}  // namespace korvel::Commons::Utility::Math
