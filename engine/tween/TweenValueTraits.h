// How tweens blend and measure a value type. Numbers, and any type with
// `+`, `-` and `* float`, work as they are; a type with a static
// `LerpUnclamped` or `SlerpUnclamped` (vectors, colours, rotations) blends
// with that; a path needs a distance: `std::abs` for numbers, a static
// `T::Distance(a, b)` otherwise. Specialise this for anything else.
#pragma once

#include <cmath>
#include <type_traits>

namespace engine {

template <class T>
struct TweenValueTraits {
    static T Lerp(const T& a, const T& b, float t) {
        if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(std::lround(static_cast<double>(a) +
                                              static_cast<double>(b - a) * static_cast<double>(t)));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(a + (b - a) * static_cast<T>(t));
        } else if constexpr (requires { T::SlerpUnclamped(a, b, t); }) {
            return T::SlerpUnclamped(a, b, t);
        } else if constexpr (requires { T::LerpUnclamped(a, b, t); }) {
            return T::LerpUnclamped(a, b, t);
        } else {
            return a + (b - a) * t;
        }
    }

    static float Distance(const T& a, const T& b) {
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<float>(std::abs(static_cast<double>(b) - static_cast<double>(a)));
        } else {
            return static_cast<float>(T::Distance(a, b));
        }
    }
};

}  // namespace engine
