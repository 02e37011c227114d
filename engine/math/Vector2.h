// A 2D vector of floats: screen points, 2D world positions, UI sizes.
#pragma once

#include <cmath>

namespace engine {

// Provides a two-float value type whose small operations are inline, with the longer ones defined
// in Vector.cpp. Vector3 is just declared here because its own header includes this one, so the
// conversion to it needs a body where both types are complete. Compound assignments go through the
// binary operators, and equality allows a small tolerance.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    // Enough for comparing lengths, and cheaper than magnitude() because it skips the square root.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The unit vector in this direction; the zero vector when the length is
    // 1e-5 or less.
    Vector2 normalized() const;

    // Zero for perpendicular vectors and negative when they are more than 90 degrees apart.
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);
    // Multiplies component by component; use operator* for a single factor.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b);
    static Vector2 Max(Vector2 a, Vector2 b);
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
    // velocity is both input and output: keep one variable per moving value and pass it again on
    // each call.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    // Drops z.
    explicit operator Vector3() const;

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // There is no zero check, so callers such as normalized() test the length first.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    Vector2& operator/=(float s) { return *this = *this / s; }
    // Equal when the squared difference is below 9.9999994e-11.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 9.9999994e-11f; }
    // Built on ==, so it shares the tolerance: x values 0.000005 apart are equal (2.5e-11),
    // 0.00002 apart are not (4e-10). Such equality does not chain: a == b and b == c may hold
    // while a != c.
    bool operator!=(Vector2 o) const { return !(*this == o); }
};

// Lets the factor stand on the left, as in 2.0f * v.
constexpr Vector2 operator*(float s, Vector2 v) {
    return v * s;
}

}  // namespace engine
