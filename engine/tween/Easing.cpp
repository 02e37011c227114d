// The easing formulas: the usual polynomial, sine, exponential, circular,
// elastic, back and bounce families.
#include "engine/tween/Easing.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Turns linear progress into eased progress with one formula per Ease value, and converts between
// those values and their names. Evaluate settles the two ends first, so the formulas see only
// progress strictly between 0 and 1. The helpers build the In, Out and InOut forms from shared
// pieces, while Parse and Name both search the same table. Nothing here keeps state between calls.
constexpr float kPi = 3.14159265358979f;
// Overshoot of the Back family (about 10 %), and its InOut variant's.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Elastic period: two thirds of a cycle per unit (one and a half for InOut).
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four parabolas of the same steepness, each shifted to its own low point (0, 0.75, 0.9375,
// 0.984375). Since n is d squared, they meet at height 1: at p = 1/d the first gives n / (d * d) =
// 1, and the second gives 0.25 + 0.75 = 1. Changing n or d alone would make the curve jump.
float OutBounce(float p) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (p < 1.0f / d) {
        return n * p * p;
    }
    if (p < 2.0f / d) {
        p -= 1.5f / d;
        return n * p * p + 0.75f;
    }
    if (p < 2.5f / d) {
        p -= 2.25f / d;
        return n * p * p + 0.9375f;
    }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}

// In from Out by reflection, and the two halves of InOut from In.
template <class F>
float InFromOut(F out, float p) {
    // Turns the curve half a turn about its centre, so the value at 0.2 is 1 minus the Out value
    // at 0.8.
    return 1.0f - out(1.0f - p);
}

float Power(float p, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) {
        r *= p;
    }
    return r;
}
float InPow(float p, int n) {
    return Power(p, n);
}
float OutPow(float p, int n) {
    return 1.0f - Power(1.0f - p, n);
}
float InOutPow(float p, int n) {
    // Both halves meet at 0.5. For n = 2, p = 0.25 gives 2 * 0.0625 = 0.125, and p = 0.75 gives 1
    // - 0.25 / 2 = 0.875.
    return p < 0.5f ? Power(2.0f, n - 1) * Power(p, n) : 1.0f - Power(-2.0f * p + 2.0f, n) / 2.0f;
}

// Parse and Name know only the values listed here, so a new Ease needs a row and a larger array
// size as well as a case in Evaluate.
constexpr std::array<std::pair<Ease, std::string_view>, 31> kNames{{
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

}  // namespace

float Easing::Evaluate(Ease ease, float p) {
    // Every curve is pinned at its ends, whatever its formula gives there in
    // floating point, so a finished tween lands exactly on its end value.
    if (p <= 0.0f) {
        return 0.0f;
    }
    if (p >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return p;
        case Ease::InSine:
            return 1.0f - std::cos(p * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(p * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * p) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return InPow(p, 2);
        case Ease::OutQuad:
            return OutPow(p, 2);
        case Ease::InOutQuad:
            return InOutPow(p, 2);
        case Ease::InCubic:
            return InPow(p, 3);
        case Ease::OutCubic:
            return OutPow(p, 3);
        case Ease::InOutCubic:
            return InOutPow(p, 3);
        case Ease::InQuart:
            return InPow(p, 4);
        case Ease::OutQuart:
            return OutPow(p, 4);
        case Ease::InOutQuart:
            return InOutPow(p, 4);
        case Ease::InQuint:
            return InPow(p, 5);
        case Ease::OutQuint:
            return OutPow(p, 5);
        case Ease::InOutQuint:
            return InOutPow(p, 5);
        case Ease::InExpo:
            // Tends to 2^-10, about 0.001, near p = 0 rather than to 0; the early return above
            // supplies the exact start.
            return std::pow(2.0f, 10.0f * p - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * p);
        case Ease::InOutExpo:
            return p < 0.5f ? std::pow(2.0f, 20.0f * p - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * p + 10.0f)) / 2.0f;
        case Ease::InCirc:
            // The root needs p within 0..1, which the early returns ensure. At p = 0.6 it is 0.8,
            // so the result is 0.2.
            return 1.0f - std::sqrt(1.0f - p * p);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (p - 1.0f) * (p - 1.0f));
        case Ease::InOutCirc:
            return p < 0.5f
                       ? (1.0f - std::sqrt(1.0f - 4.0f * p * p)) / 2.0f
                       : (std::sqrt(1.0f - (-2.0f * p + 2.0f) * (-2.0f * p + 2.0f)) + 1.0f) / 2.0f;
        case Ease::InElastic:
            // The 10.75 sets the phase so that the sine is -1 at p = 1, where the curve therefore
            // arrives at 1. It swings below 0 on the way.
            return -std::pow(2.0f, 10.0f * p - 10.0f) * std::sin((p * 10.0f - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * p) * std::sin((p * 10.0f - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic:
            // At p = 0.5 the sine is -1 and both powers are 1, so both halves give 0.5 and join
            // without a jump.
            return p < 0.5f ? -(std::pow(2.0f, 20.0f * p - 10.0f) *
                                std::sin((20.0f * p - 11.125f) * kElasticInOut)) /
                                  2.0f
                            : (std::pow(2.0f, -20.0f * p + 10.0f) *
                               std::sin((20.0f * p - 11.125f) * kElasticInOut)) /
                                      2.0f +
                                  1.0f;
        case Ease::InBack:
            // Dips below 0 first: p = 0.5 gives about -0.088. OutBack mirrors this and reaches
            // about 1.088 there.
            return (kBack + 1.0f) * p * p * p - kBack * p * p;
        case Ease::OutBack: {
            const float q = p - 1.0f;
            return 1.0f + (kBack + 1.0f) * q * q * q + kBack * q * q;
        }
        case Ease::InOutBack: {
            if (p < 0.5f) {
                const float q = 2.0f * p;
                return q * q * ((kBackInOut + 1.0f) * q - kBackInOut) / 2.0f;
            }
            // Runs from -1 to 0 over the second half; at -1 the result is 0.5, where the first
            // half ends.
            const float q = 2.0f * p - 2.0f;
            return (q * q * ((kBackInOut + 1.0f) * q + kBackInOut) + 2.0f) / 2.0f;
        }
        case Ease::InBounce:
            return InFromOut(OutBounce, p);
        case Ease::OutBounce:
            return OutBounce(p);
        case Ease::InOutBounce:
            // Each half runs the bounce at double speed and half height. At p = 0.25,
            // OutBounce(0.5) is about 0.766, so the result is about 0.117.
            return p < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * p)) / 2.0f
                            : (1.0f + OutBounce(2.0f * p - 1.0f)) / 2.0f;
    }
    // Reached only for a value outside the enumerators, which then behaves as Linear.
    return p;
}

// Compares the whole name exactly, including upper and lower case.
std::optional<Ease> Easing::Parse(std::string_view name) {
    for (const auto& [ease, text] : kNames) {
        if (text == name) {
            return ease;
        }
    }
    return std::nullopt;
}

std::string_view Easing::Name(Ease ease) {
    for (const auto& [value, text] : kNames) {
        if (value == ease) {
            return text;
        }
    }
    // Matches Evaluate, which also treats an unlisted value as linear.
    return "Linear";
}

}  // namespace engine
