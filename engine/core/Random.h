// The game's random source: uniform floats and integers in a range and points
// in the unit circle, from one seedable process-wide generator (xorshift128,
// so a seed gives the same sequence on every machine).
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [min, max): max is excluded; min when max == min. With
    // max < min the result lies in (max, min].
    static int Range(int min, int max);
    // Uniform inside the circle of radius 1.
    static Vector2 insideUnitCircle();

private:
    static std::uint32_t Next();
};

}  // namespace engine
