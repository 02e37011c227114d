// Stateless numeric helpers: clamping, waves, rounding, powers, random
// draws and remapping. Inputs that would divide by zero are refused with an
// error instead of yielding infinities or NaNs.
#pragma once

#include <random>
#include <vector>

namespace korvel::Commons::Utility::Math {

class MathUtility {
public:
    static constexpr double FloatingEqualityTolerance = 1e-10;

    // min when f <= min, else max when f >= max, else f.
    static float Clamp(float f, float min, float max);
    // A triangle wave from start to finish and back as t grows.
    static float PingPong(float start, float finish, float t, float normalizationFactor);
    // Throws std::out_of_range for an empty list.
    static float Max(const std::vector<float>& values);
    // val clamped to [0, max] divided by max; max must be positive.
    static float Percentage01(float val, float max);
    // baseFloat rounded to `decimals` places, halves to the even neighbour.
    static float TruncateFloat(float baseFloat, int decimals = 2);
    // number to an integer power; 0 to a negative power is refused.
    static float IntPower(float number, int power);

    // Uniform integer min <= n < max; needs min < max.
    static int NextRandom(int min, int max);
    static int NextRandom(int max) { return NextRandom(0, max); }
    // k / mapToOne for a uniform k in 0..mapToOne; mapToOne must be positive.
    static float NextRandomZeroOne(int mapToOne);
    // k / mapToOne - 1 for a uniform k in 0..2*mapToOne.
    static float NextRandomMinusPlusOne(int mapToOne);
    // A uniform float in [0, 1], both ends included.
    static float NextUniform01();
    // A weighted random index; throws for an empty list.
    static int RandomIndex(const std::vector<float>& probabilities);
    // The index RandomIndex picks for the draw r in [0, 1].
    static int RandomIndexForDraw(const std::vector<float>& probabilities, float r);

    static float Remap(float inputRangeStart, float inputRangeEnd, float currentInput,
                       float outputRangeStart, float outputRangeEnd);

    // The next velocity of a damped spring; V is any 3-vector with x, y, z.
    template <class V>
    static V SpringVelocity(const V& equilibriumPosition, const V& currentPosition,
                            const V& currentVelocity, float bounciness, float damping, float scale,
                            float deltaTime) {
        auto one = [&](float eq, float pos, float vel) {
            return (vel - (pos - eq) * scale * deltaTime * bounciness) *
                   (1.0f - deltaTime * damping);
        };
        V result = currentVelocity;
        result.x = one(equilibriumPosition.x, currentPosition.x, currentVelocity.x);
        result.y = one(equilibriumPosition.y, currentPosition.y, currentVelocity.y);
        result.z = one(equilibriumPosition.z, currentPosition.z, currentVelocity.z);
        return result;
    }

    // Reseeds the generator, so a test can repeat a sequence.
    static void Seed(unsigned seed);

private:
    static std::mt19937& Generator();
};

}  // namespace korvel::Commons::Utility::Math
