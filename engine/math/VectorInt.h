// Integer 2D and 3D vectors: grid indices and pixel sizes.
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// Two integer vector types with exact arithmetic and comparison. Float vectors come in through
// named rounding functions, because that step drops the fraction, and go out through implicit
// conversions, so an integer vector can be passed where a float vector is expected.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    // Rounds each coordinate to the nearest integer, halves to even.
    static Vector2Int RoundToInt(Vector2 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }
    static Vector2Int FloorToInt(Vector2 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    // The sum is computed in int, so it must not exceed 2147483647: (30000, 30000) gives
    // 1800000000 and still fits.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // Float holds every integer exactly only up to 16777216 in size; beyond that, neighbouring
    // coordinates can convert to the same value.
    constexpr operator Vector2() const {  // NOLINT: widening, as the game expects
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2Int operator-() const { return {-x, -y}; }
    constexpr Vector2Int operator*(int s) const { return {x * s, y * s}; }
    Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
    Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
    // Compares the members exactly, with no tolerance; != is derived from it by the language.
    constexpr bool operator==(const Vector2Int&) const = default;
};

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // The default z lets a 2D grid position be written with two numbers, on the plane z = 0.
    constexpr Vector3Int(int xValue, int yValue, int zValue = 0)
        : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }

    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    // The way back has to be spelled out with RoundToInt, so a fraction is not dropped unnoticed.
    constexpr operator Vector3() const {  // NOLINT: widening, as the game expects
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3Int operator*(int s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace engine
