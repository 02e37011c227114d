// Three 32-bit integers; arithmetic wraps.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

namespace korvel::Commons::Utility::Math {

// Works on each axis separately: sums and differences are formed in 64 bits and narrowed by Wrap,
// while distances stay 64 bits wide.
struct VectorInt3 {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t z = 0;

    constexpr VectorInt3() = default;
    constexpr VectorInt3(std::int32_t x_, std::int32_t y_, std::int32_t z_) : x(x_), y(y_), z(z_) {}

    // Three gaps of at most 4294967295 each fit easily in the 64-bit result, so nothing wraps
    // here.
    static std::int64_t Manhattan(const VectorInt3& a, const VectorInt3& b) {
        return std::llabs(std::int64_t{a.x} - b.x) + std::llabs(std::int64_t{a.y} - b.y) +
               std::llabs(std::int64_t{a.z} - b.z);
    }
    friend constexpr bool operator==(const VectorInt3&, const VectorInt3&) = default;
    friend VectorInt3 operator+(const VectorInt3& a, const VectorInt3& b) {
        return {Wrap(std::int64_t{a.x} + b.x), Wrap(std::int64_t{a.y} + b.y),
                Wrap(std::int64_t{a.z} + b.z)};
    }
    friend VectorInt3 operator-(const VectorInt3& a, const VectorInt3& b) {
        return {Wrap(std::int64_t{a.x} - b.x), Wrap(std::int64_t{a.y} - b.y),
                Wrap(std::int64_t{a.z} - b.z)};
    }
    std::string ToString() const {
        return "(" + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + ")";
    }
    // The order of the components does not matter to XOR, and different triples can collide: (1,
    // 2, 3) gives 0, the same as (0, 0, 0).
    std::int32_t GetHashCode() const { return x ^ y ^ z; }

private:
    // Narrowing is modulo 2^32, so 2147483647 + 1 comes out as -2147483648.
    static std::int32_t Wrap(std::int64_t v) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    }
};

}  // namespace korvel::Commons::Utility::Math
