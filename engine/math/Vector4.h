// A 4D vector of floats: homogeneous points and matrix columns.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {

// Plain value type whose arithmetic works component by component and returns new values. Equality
// is approximate, built from subtraction and sqrMagnitude, so it is not transitive and does not
// suit hashing or exact lookup.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}
    constexpr Vector4(Vector3 v, float wValue) : x(v.x), y(v.y), z(v.z), w(wValue) {}

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    constexpr Vector3 xyz() const { return {x, y, z}; }
    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    static float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static Vector4 Lerp(Vector4 a, Vector4 b, float t);

    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    constexpr Vector4 operator/(float s) const { return {x / s, y / s, z / s, w / s}; }
    // Compares the squared length of the difference, so the limit is about 1e-5 in length. A gap
    // of 5e-6 in x alone gives 2.5e-11 and counts as equal; 2e-5 gives 4e-10 and does not.
    bool operator==(Vector4 o) const { return (*this - o).sqrMagnitude() < 9.9999994e-11f; }
    bool operator!=(Vector4 o) const { return !(*this == o); }
};

}  // namespace engine
