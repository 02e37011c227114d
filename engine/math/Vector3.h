// A 3D vector of floats: world positions, directions, scales and euler angles.
#pragma once

#include <cmath>

#include "engine/math/Vector2.h"

namespace engine {

// Provides the three-float value type that rotations, matrices and rays work with. The named
// directions fix the axes: x right, y up, z forward. Small operations are inline and the rest live
// in Vector.cpp. 2D values convert to it implicitly with z = 0, and xy() leads back, which is how
// 2D code can reuse 3D routines.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // With z left out the point lies in the z = 0 plane.
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0f)
        : x(xValue), y(yValue), z(zValue) {}
    // Being implicit, it lets a Vector2 go wherever a Vector3 is taken; Vector2::SmoothDamp passes
    // its arguments this way.
    constexpr Vector3(Vector2 v)
        : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit, as 2D code expects

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    // LookRotation turns this axis to the requested direction, and Euler uses it as its z axis, so
    // changing it would alter both.
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    // Squares overflow to infinity for components above roughly 1.8e19, and magnitude() inherits
    // that limit.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector in this direction; the zero vector when the length is
    // 1e-5 or less.
    Vector3 normalized() const;
    // Discards z without any projection.
    constexpr Vector2 xy() const { return {x, y}; }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The result is perpendicular to both inputs and shrinks to zero as they become parallel,
    // which LookRotation uses to detect an unusable up vector.
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b);
    // Angle between two directions in degrees, 0..180.
    static float Angle(Vector3 from, Vector3 to);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
    // Works per axis, so a factor of 0 flattens that axis.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    // The part of v that lies along onNormal; a near-zero onNormal gives the zero vector.
    static Vector3 Project(Vector3 v, Vector3 onNormal);
    // Moves toward target like a damped spring, reaching it in roughly smoothTime. velocity must
    // survive between calls and start at zero for a start from rest.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    // A zero divisor gives infinities or NaN, so a possible zero length must be tested beforehand.
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    // Returns the updated vector itself, so assignments can be chained.
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Equal when the squared difference is below 9.9999994e-11.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 9.9999994e-11f; }
    // Follows the tolerance of ==, so vectors that differ by rounding alone near the origin do not
    // count as different.
    bool operator!=(Vector3 o) const { return !(*this == o); }
};

// Forwards to the member operator, so both operand orders give identical results.
constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

}  // namespace engine
