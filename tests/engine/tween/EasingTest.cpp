// Easing curves: pinned ends, continuity into the ends, known midpoints, names.
#include "engine/tween/Easing.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Lists the eases that the end-point and name tests loop over, and so decides what they cover: an
// ease left out here is skipped by both without a failure. Evaluate is checked in three ways, by
// pinned and clamped ends, by known values inside the curve, and by the symmetry of the InOut
// family. Parse is checked as the inverse of Name.
constexpr Ease kAll[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,  Ease::InQuad,
    Ease::OutQuad,     Ease::InOutQuad, Ease::InCubic,    Ease::OutCubic,   Ease::InOutCubic,
    Ease::InQuart,     Ease::OutQuart,  Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,
    Ease::InOutQuint,  Ease::InExpo,    Ease::OutExpo,    Ease::InOutExpo,  Ease::InCirc,
    Ease::OutCirc,     Ease::InOutCirc, Ease::InElastic,  Ease::OutElastic, Ease::InOutElastic,
    Ease::InBack,      Ease::OutBack,   Ease::InOutBack,  Ease::InBounce,   Ease::OutBounce,
    Ease::InOutBounce,
};

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndApproachesBothEndsContinuously) {
    for (Ease ease : kAll) {
        const std::string name(Easing::Name(ease));
        // Exact comparison is intended for these four checks: the ends must be 0 and 1 without
        // rounding error, and progress outside that range must clamp to them.
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << name;
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << name;
        EXPECT_EQ(Easing::Evaluate(ease, -0.5f), 0.0f) << name;
        EXPECT_EQ(Easing::Evaluate(ease, 1.5f), 1.0f) << name;
        // A wrong formula shows as a jump next to the pinned ends.
        EXPECT_NEAR(Easing::Evaluate(ease, 1e-6f), 0.0f, 0.01f) << name;
        // The tolerance leaves room for steep curves. OutCirc, for example, is already about
        // 0.0014 at a progress of one millionth.
        EXPECT_NEAR(Easing::Evaluate(ease, 1.0f - 1e-6f), 1.0f, 0.01f) << name;
    }
}

TEST(EasingTest, KnownValuesInsideTheCurve) {
    struct Case {
        Ease ease;
        float p;
        float expected;
    };
    // The values follow from the usual formulas. InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and
    // InBounce at 0.5 is 1 - 0.765625 = 0.234375. The Back and Elastic rows leave the range 0 to
    // 1, so results must not be clamped.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},    {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::InSine, 0.5f, 0.29289322f},  {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InCirc, 0.6f, 0.2f},         {Ease::OutCirc, 0.4f, 0.8f},
        {Ease::InBack, 0.5f, -0.0876975f},  {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutElastic, 0.1f, 1.25f},    {Ease::InQuad, 0.25f, 0.0625f},
        {Ease::InOutQuad, 0.25f, 0.125f},   {Ease::InOutCubic, 0.75f, 0.9375f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.p), c.expected, 1e-5f)
            << Easing::Name(c.ease) << " at " << c.p;
    }
    // Every InOut curve is symmetric about its middle.
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                      Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutElastic,
                      Ease::InOutBack, Ease::InOutBounce}) {
        EXPECT_NEAR(Easing::Evaluate(ease, 0.5f), 0.5f, 1e-5f) << Easing::Name(ease);
        // Mirrored points must add up to 1, which catches an error in one half of a curve that the
        // midpoint check alone would miss.
        EXPECT_NEAR(Easing::Evaluate(ease, 0.2f) + Easing::Evaluate(ease, 0.8f), 1.0f, 1e-5f)
            << Easing::Name(ease);
    }
}

TEST(EasingTest, NamesRoundTripAndUnknownNamesAreRefused) {
    for (Ease ease : kAll) {
        EXPECT_EQ(Easing::Parse(Easing::Name(ease)), ease);
    }
    // Matching is case sensitive: the enumerator is spelled OutQuad.
    EXPECT_EQ(Easing::Parse("outquad"), std::nullopt);
    EXPECT_EQ(Easing::Parse(""), std::nullopt);
}

}  // namespace
}  // namespace engine
