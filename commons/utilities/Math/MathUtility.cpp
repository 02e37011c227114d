// Numeric helpers of the foundation.
#include "commons/utilities/Math/MathUtility.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

namespace korvel::Commons::Utility::Math {

// Clamps, remaps, rounds and raises numbers, and draws random ones. The draws share one generator,
// created on first use with a random seed, so after Seed the results depend on the order of draws
// across all callers. RandomIndex passes a uniform draw to RandomIndexForDraw, which is
// deterministic for a given r.
std::mt19937& MathUtility::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void MathUtility::Seed(unsigned seed) {
    Generator().seed(seed);
}

// NaN fails both tests and comes back unchanged.
float MathUtility::Clamp(float f, float min, float max) {
    if (f <= min) {
        return min;
    }
    if (f >= max) {
        return max;
    }
    return f;
}

float MathUtility::PingPong(float start, float finish, float t, float normalizationFactor) {
    // Equal ends would make the period 0 and the division below invalid.
    if (finish == start) {
        return finish;
    }
    const float length = std::fabs(finish - start);
    const float period = 2.0f * length;
    float u = t * normalizationFactor;
    // Floor wraps negative t as well: with a period of 6, -1 becomes 5.
    u = u - period * std::floor(u / period);
    u = std::clamp(u, 0.0f, period);
    // A triangle wave, up then back down. From 2 to 5 with t 4 and factor 1: length 3, u 4, p = 3
    // - 1 = 2, result 4.
    const float p = length - std::fabs(u - length);
    return finish > start ? start + p : start - p;
}

float MathUtility::Max(const std::vector<float>& values) {
    if (values.empty()) {
        throw std::out_of_range("[MathUtility] Max of an empty list");
    }
    return *std::max_element(values.begin(), values.end());
}

float MathUtility::Percentage01(float val, float max) {
    // Written as a negation so that NaN is rejected too.
    if (!(max > 0.0f)) {
        throw std::invalid_argument("[MathUtility] Percentage01 needs a positive max, got " +
                                    std::to_string(max));
    }
    return std::clamp(val, 0.0f, max) / max;
}

// Rounds to the nearest step rather than cutting off: 1.25 to one decimal scales to 12.5, rounds
// to 12 and gives 1.2. Negative decimals round to tens, hundreds and so on.
float MathUtility::TruncateFloat(float baseFloat, int decimals) {
    float m = 1.0f;
    for (int i = 0; i < decimals; ++i) {
        m *= 10.0f;
    }
    for (int i = 0; i > decimals; --i) {
        m *= 0.1f;
    }
    const double x = double(m * baseFloat);
    const double rounded = std::nearbyint(x);  // the default mode rounds halves to even
    return static_cast<float>(static_cast<std::int32_t>(rounded)) / m;
}

float MathUtility::IntPower(float number, int power) {
    if (power < 0 && number == 0.0f) {
        throw std::invalid_argument("[MathUtility] IntPower of 0 to a negative power");
    }
    // A power of 0 skips the loops and gives 1, even for 0. Negative powers multiply the inverse:
    // 2 to the -3 is 0.5 * 0.5 * 0.5 = 0.125.
    float result = 1.0f;
    if (power >= 0) {
        for (int i = 0; i < power; ++i) {
            result *= number;
        }
    } else {
        const float inverse = 1.0f / number;
        for (int i = 0; i > power; --i) {
            result *= inverse;
        }
    }
    return result;
}

int MathUtility::NextRandom(int min, int max) {
    if (min >= max) {
        throw std::invalid_argument("[MathUtility] NextRandom needs min < max, got " +
                                    std::to_string(min) + " and " + std::to_string(max));
    }
    // The distribution includes both ends, so max - 1 keeps max itself out.
    return std::uniform_int_distribution<int>(min, max - 1)(Generator());
}

float MathUtility::NextRandomZeroOne(int mapToOne) {
    if (mapToOne <= 0) {
        throw std::invalid_argument("[MathUtility] NextRandomZeroOne needs a positive step count");
    }
    // Both ends can occur: 4 steps give 0, 0.25, 0.5, 0.75 or 1.
    const int k = std::uniform_int_distribution<int>(0, mapToOne)(Generator());
    return float(k) / float(mapToOne);
}

float MathUtility::NextRandomMinusPlusOne(int mapToOne) {
    // The upper limit keeps 2 * mapToOne below from overflowing int.
    if (mapToOne <= 0 || mapToOne > std::numeric_limits<int>::max() / 2) {
        throw std::invalid_argument(
            "[MathUtility] NextRandomMinusPlusOne needs a positive step count");
    }
    const int k = std::uniform_int_distribution<int>(0, 2 * mapToOne)(Generator());
    return float(k) / float(mapToOne) - 1.0f;
}

float MathUtility::NextUniform01() {
    // Both ends included, as the engine's random value is.
    const auto k = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(Generator());
    // A float holds every integer up to 2^24 exactly, so the conversion loses nothing.
    return float(k) / float(1u << 24);
}

int MathUtility::RandomIndexForDraw(const std::vector<float>& probabilities, float r) {
    if (probabilities.empty()) {
        throw std::invalid_argument("[MathUtility] RandomIndex of an empty list");
    }
    float sum = 0.0f;
    for (std::size_t i = 0; i < probabilities.size(); ++i) {
        const float p = probabilities[i];
        const float tolerance =
            std::max(1e-6f * std::fabs(p), 8.0f * std::numeric_limits<float>::denorm_min());
        // Skips zero and the tiniest denormals, so r = 0 cannot pick an impossible entry: for {0,
        // 0.3, 0.7} it gives index 1.
        if (std::fabs(p) < tolerance) {
            continue;
        }
        sum += p;
        if (r <= sum) {
            return static_cast<int>(i);
        }
    }
    // Reached when r exceeds the total, through rounding or weights summing below 1; the last
    // index takes the remainder.
    return static_cast<int>(probabilities.size()) - 1;
}

int MathUtility::RandomIndex(const std::vector<float>& probabilities) {
    return RandomIndexForDraw(probabilities, NextUniform01());
}

float MathUtility::Remap(float inputRangeStart, float inputRangeEnd, float currentInput,
                         float outputRangeStart, float outputRangeEnd) {
    float t = 0.0f;
    if (inputRangeEnd != inputRangeStart) {
        t = std::clamp((currentInput - inputRangeStart) / (inputRangeEnd - inputRangeStart), 0.0f,
                       1.0f);
        // Clamp lets NaN through, for example from infinity divided by infinity; the result is
        // then outputRangeStart.
        if (std::isnan(t)) {
            t = 0.0f;
        }
    }
    return outputRangeStart + (outputRangeEnd - outputRangeStart) * t;
}

}  // namespace korvel::Commons::Utility::Math
