// Out-of-line vector operations shared by Vector2, Vector3 and Vector4.
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

namespace {
// Carries out the normalizing, blending, stepping and damping behind the vector types. Clamped
// Lerps limit t to 0..1, and the 2D and 3D ones then hand over to LerpUnclamped. Lengths used as
// divisors are tested first, so a degenerate vector yields zero or the target instead of NaN. The
// 2D SmoothDamp runs through the 3D one, whose velocity argument carries state from one call to
// the next.
constexpr float kNormalizeEpsilon = 1e-5f;
}

Vector2 Vector2::normalized() const {
    float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : zero();
}
float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
// Values of t outside 0..1 extrapolate: from 0 to 10, t = 1.5 gives 15.
Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    Vector2 delta = target - current;
    float length = delta.magnitude();
    // Returning target itself makes arrival exact. The zero-length test matters when maxDistance
    // is negative, which otherwise moves away from the target.
    if (length <= maxDistance || length == 0.0f) {
        return target;
    }
    return current + delta / length * maxDistance;
}
Vector2 Vector2::Min(Vector2 a, Vector2 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}
Vector2 Vector2::Max(Vector2 a, Vector2 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}
Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    float sqr = v.sqrMagnitude();
    // Comparing squares saves the square root for vectors already short enough. maxLength is
    // expected to be non-negative, as squaring hides its sign.
    if (sqr > maxLength * maxLength) {
        return v / std::sqrt(sqr) * maxLength;
    }
    return v;
}
Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    Vector3 v3 = velocity;
    Vector3 result = Vector3::SmoothDamp(current, target, v3, smoothTime, maxSpeed, deltaTime);
    // The 3D version updates its own copy of the velocity, so it must be written back or the
    // motion would lose its momentum at each call.
    velocity = v3.xy();
    return result.xy();
}
Vector2::operator Vector3() const {
    return {x, y, 0.0f};
}

Vector3 Vector3::normalized() const {
    float length = magnitude();
    return length > kNormalizeEpsilon ? *this / length : zero();
}
// Swapping the operands flips the result; right x up gives forward.
Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}
float Vector3::Angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    // A zero-length vector has no direction, so the angle is reported as 0.
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can take the ratio slightly beyond 1 for parallel vectors, and acos would then
    // return NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 delta = target - current;
    float length = delta.magnitude();
    // From the origin to (3, 4, 0) with maxDistance 2, the length is 5 and the step ends at (1.2,
    // 1.6, 0).
    if (length <= maxDistance || length == 0.0f) {
        return target;
    }
    return current + delta / length * maxDistance;
}
Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}
Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sqr = v.sqrMagnitude();
    if (sqr > maxLength * maxLength) {
        return v / std::sqrt(sqr) * maxLength;
    }
    return v;
}
Vector3 Vector3::Project(Vector3 v, Vector3 onNormal) {
    float sqr = onNormal.sqrMagnitude();
    if (sqr < Mathf::Epsilon) {
        return zero();
    }
    // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto (2,
    // 0, 0) gives 6 / 4 = 1.5, hence (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}
Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
    // The scalar spring applied to the whole offset, so the path stays straight
    // and the speed limit applies to the length of the move.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any non-negative x, so long frames do not
    // blow up. At x = 1 it is 1 / 2.715, about 0.368.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limiting the offset is what limits the speed. The target is then moved to match the
    // shortened offset, so the real one is kept for the overshoot test.
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    Vector3 originalTarget = target;
    target = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vector3 result = target + (change + temp) * decay;
    // A positive dot product means the result has passed the real target. Snapping there and
    // clearing the velocity prevents oscillation.
    if (Dot(originalTarget - current, result - originalTarget) > 0.0f) {
        result = originalTarget;
        velocity = zero();
    }
    return result;
}

Vector4 Vector4::Lerp(Vector4 a, Vector4 b, float t) {
    return a + (b - a) * Mathf::Clamp01(t);
}

}  // namespace engine
