// Followers that ease a value toward a target frame by frame. The vector
// forms work on any vector type with float x, y (and z) members.
#pragma once

#include <stdexcept>

namespace korvel::Commons::Utility::Math {

class Dampening {
public:
    // A first-order approach: the gap shrinks by deltaTime / smoothTime.
    static float Inertial(float current, float target, float smoothTime, float deltaTime) {
        CheckSmoothTime(smoothTime);
        return target + (current - target) - (current - target) * (1.0f / smoothTime) * deltaTime;
    }
    template <class V>
    static V Inertial(const V& current, const V& target, float smoothTime, float deltaTime) {
        V result = current;
        ForEach(result, current, target,
                [&](float& r, float c, float t) { r = Inertial(c, t, smoothTime, deltaTime); });
        return result;
    }

    // One explicit step of a damped spring with time constants of 36 % and
    // 64 % of smoothTime; speed carries the follower's velocity.
    static float Smooth(float current, float target, float& speed, float smoothTime,
                        float deltaTime) {
        CheckSmoothTime(smoothTime);
        const float a = 0.36f * smoothTime;
        const float b = 0.64f * smoothTime;
        const float result = current + speed * deltaTime;
        speed = speed + (-(current - target) / (a * b) - (a + b) / (a * b) * speed) * deltaTime;
        return result;
    }
    template <class V>
    static V Smooth(const V& current, const V& target, V& speed, float smoothTime,
                    float deltaTime) {
        V result = current;
        result.x = Smooth(current.x, target.x, speed.x, smoothTime, deltaTime);
        result.y = Smooth(current.y, target.y, speed.y, smoothTime, deltaTime);
        if constexpr (requires { current.z; }) {
            result.z = Smooth(current.z, target.z, speed.z, smoothTime, deltaTime);
        }
        return result;
    }

private:
    static void CheckSmoothTime(float smoothTime) {
        if (!(smoothTime > 0.0f)) {
            throw std::invalid_argument("[Dampening] smoothTime must be positive");
        }
    }
    template <class V, class F>
    static void ForEach(V& result, const V& current, const V& target, F f) {
        f(result.x, current.x, target.x);
        f(result.y, current.y, target.y);
        if constexpr (requires { current.z; }) {
            f(result.z, current.z, target.z);
        }
    }
};

}  // namespace korvel::Commons::Utility::Math
