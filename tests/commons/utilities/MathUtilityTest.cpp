// Rounding, waves, random draws and geometry of the math helpers.
#include "commons/utilities/Math/MathUtility.h"

#include <gtest/gtest.h>

#include <set>

#include "commons/utilities/Math/Dampening.h"
#include "commons/utilities/Math/Lerp.h"
#include "commons/utilities/Math/RangedChoice.h"
#include "commons/utilities/Math/SequencedChoice.h"
#include "commons/utilities/Math/VectorInt2.h"
#include "commons/utilities/Math/VectorTools.h"

namespace korvel::Commons::Utility::Math {
namespace {

// Has two fields and no operators, so the templated helpers that take it have to work through x
// and y alone.
struct V2 {
    float x = 0;
    float y = 0;
};

TEST(MathUtilityTest, ClampPercentageAndPowers) {
    EXPECT_EQ(MathUtility::Clamp(5, 5, 5), 5);
    // An inverted range is not refused. 4.5 lies both below the minimum 5 and above the maximum 4,
    // so the order of the two tests decides the result.
    EXPECT_EQ(MathUtility::Clamp(4.5f, 5, 4), 5);  // the min test comes first
    EXPECT_EQ(MathUtility::Percentage01(-3, 10), 0);
    EXPECT_EQ(MathUtility::Percentage01(15, 10), 1);
    // A negative exponent gives the reciprocal, 1 / (2 * 2 * 2) = 0.125, which a float holds
    // exactly, so plain equality is enough.
    EXPECT_EQ(MathUtility::IntPower(2, -3), 0.125f);
    EXPECT_EQ(MathUtility::IntPower(0, 0), 1);
    EXPECT_EQ(MathUtility::IntPower(-2, 3), -8);
}

TEST(MathUtilityTest, TruncateRoundsHalvesToEven) {
    EXPECT_FLOAT_EQ(MathUtility::TruncateFloat(1.2345f, 2), 1.23f);
    // 0.125 and 0.375 are exact in binary, so scaling by 100 gives true ties: 12.5 goes to the
    // even 12 and 37.5 to the even 38.
    EXPECT_FLOAT_EQ(MathUtility::TruncateFloat(0.125f, 2), 0.12f);
    EXPECT_FLOAT_EQ(MathUtility::TruncateFloat(0.375f, 2), 0.38f);
    EXPECT_FLOAT_EQ(MathUtility::TruncateFloat(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(MathUtility::TruncateFloat(-2.5f, 0), -2.0f);
    // A negative digit count rounds to the left of the point, here to whole hundreds.
    EXPECT_FLOAT_EQ(MathUtility::TruncateFloat(1234.0f, -2), 1200.0f);
}

TEST(MathUtilityTest, PingPongAndRemap) {
    // The wave climbs from 0 to 2 and comes back, so it repeats after four units of time.
    const float expected[] = {0, 1, 2, 1, 0, 1};
    for (int t = 0; t < 6; ++t) {
        EXPECT_FLOAT_EQ(MathUtility::PingPong(0, 2, float(t), 1), expected[t]) << t;
    }
    EXPECT_FLOAT_EQ(MathUtility::PingPong(2, 0, 1, 1), 1);
    // With the bounds swapped, the wave starts at the first argument and runs down from there.
    EXPECT_FLOAT_EQ(MathUtility::PingPong(2, 0, 0, 1), 2);
    EXPECT_FLOAT_EQ(MathUtility::PingPong(3, 3, 9, 1), 3);
    EXPECT_FLOAT_EQ(MathUtility::Remap(0, 10, 15, 100, 200), 200);
    // An empty source range would mean dividing by zero; the start of the target range is returned
    // instead. The lines around it show clamping (15 counts as 10) and the plain case, a quarter
    // of the way from 100 to 200.
    EXPECT_FLOAT_EQ(MathUtility::Remap(3, 3, 7, 100, 200), 100);
    EXPECT_FLOAT_EQ(MathUtility::Remap(0, 10, 2.5f, 100, 200), 125);
}

TEST(MathUtilityTest, RandomDrawsStayOnTheirSteps) {
    // A fixed seed makes the draws repeatable. The sets below need every value to turn up within
    // 400 draws, which would otherwise be left to chance.
    MathUtility::Seed(7);
    std::set<float> zeroOne, minusPlusOne;
    std::set<int> ints;
    for (int i = 0; i < 400; ++i) {
        zeroOne.insert(MathUtility::NextRandomZeroOne(4));
        // The steps count for each side of zero, so 2 gives five values. For the zero-to-one draw
        // 4 steps also give five, both ends included, while the integer draw leaves out its upper
        // bound.
        minusPlusOne.insert(MathUtility::NextRandomMinusPlusOne(2));
        ints.insert(MathUtility::NextRandom(3, 6));
    }
    EXPECT_EQ(zeroOne, (std::set<float>{0, 0.25f, 0.5f, 0.75f, 1}));
    EXPECT_EQ(minusPlusOne, (std::set<float>{-1, -0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(ints, (std::set<int>{3, 4, 5}));
}

TEST(MathUtilityTest, WeightedChoices) {
    // A weight of zero must not be picked even by a draw of exactly 0, which the running sum at
    // index 0 already equals. A draw equal to a later sum, 0.5, stays with that index.
    EXPECT_EQ(MathUtility::RandomIndexForDraw({0, 0.5f, 0.5f}, 0.0f), 1);
    EXPECT_EQ(MathUtility::RandomIndexForDraw({0, 0.5f, 0.5f}, 0.5f), 1);
    EXPECT_EQ(MathUtility::RandomIndexForDraw({0, 0.5f, 0.5f}, 1.0f), 2);
    EXPECT_EQ(MathUtility::RandomIndexForDraw({0.1f, 0.1f}, 1.0f), 1);  // falls to the last
    for (int i = 0; i < 200; ++i) {
        EXPECT_NE(MathUtility::RandomIndex({0, 0.5f, 0.5f}), 0);
    }

    std::vector<float> weights{1, 1, 2};
    // The constructor turns the caller's vector into running totals, so it no longer holds weights
    // afterwards. 1.5 then lies between the totals 1 and 2 and picks index 1.
    RangedChoice choice(weights);
    EXPECT_EQ(weights, (std::vector<float>{1, 2, 4}));
    EXPECT_EQ(choice.NextForDraw(1.5f), 1);
    EXPECT_EQ(choice.NextForDraw(4.0f), 2);

    SequencedChoice sequence(3);
    std::vector<unsigned> picks;
    for (int i = 0; i < 5; ++i) {
        picks.push_back(sequence.Next());
    }
    EXPECT_EQ(picks, (std::vector<unsigned>{0, 1, 2, 0, 1}));
}

TEST(MathUtilityTest, RefusesInputsWithoutAnAnswer) {
    std::vector<float> none;
    EXPECT_THROW(MathUtility::Max(none), std::out_of_range);
    EXPECT_THROW(MathUtility::RandomIndex(none), std::invalid_argument);
    // The braces matter: with round brackets this statement would declare a new variable called
    // none instead of building a choice from the empty vector.
    EXPECT_THROW(RangedChoice{none}, std::invalid_argument);
    EXPECT_THROW(MathUtility::Percentage01(1, 0), std::invalid_argument);
    EXPECT_THROW(MathUtility::IntPower(0, -1), std::invalid_argument);
    // The upper bound is left out, so a range from 4 to 4 contains no number.
    EXPECT_THROW(MathUtility::NextRandom(4, 4), std::invalid_argument);
    EXPECT_THROW(MathUtility::NextRandomZeroOne(0), std::invalid_argument);
    EXPECT_THROW(Dampening::Inertial(1.0f, 2.0f, 0.0f, 0.1f), std::invalid_argument);
    float speed = 0;
    EXPECT_THROW(Dampening::Smooth(1.0f, 2.0f, speed, 0.0f, 0.1f), std::invalid_argument);
}

TEST(MathUtilityTest, EasingAndFollowers) {
    // Without an easing function the start value is returned, not the linear midpoint 6.
    EXPECT_FLOAT_EQ(Lerp::Extended(3, 9, 0.5f, nullptr), 3);
    EXPECT_FLOAT_EQ(Lerp::Extended(0, 10, 0.5f, Lerp::QuadraticIn), 2.5f);
    EXPECT_FLOAT_EQ(Lerp::SmoothStep(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Lerp::SmootherStep(1.0f), 1.0f);
    EXPECT_NEAR(Lerp::SinOut(1.0f), 1.0f, 1e-6f);
    // The step closes 0.5 / 2 = a quarter of the gap, so 10 becomes 7.5. Vectors do the same for
    // each component.
    EXPECT_FLOAT_EQ(Dampening::Inertial(10.0f, 0.0f, 2.0f, 0.5f), 7.5f);
    V2 follower = Dampening::Inertial(V2{10, -10}, V2{0, 0}, 2.0f, 0.5f);
    EXPECT_FLOAT_EQ(follower.y, -7.5f);
    float speed = 0;
    // The position does not move on the first step from rest, only the speed changes. The caller
    // must keep that variable between steps, or the value would never leave its start.
    EXPECT_FLOAT_EQ(Dampening::Smooth(1.0f, 0.0f, speed, 1.0f, 0.1f), 1.0f);
    EXPECT_LT(speed, 0.0f);  // pulled toward the target for the next step
}

TEST(MathUtilityTest, SegmentIntersection) {
    V2 at;
    EXPECT_TRUE(VectorTools::Intersect<V2>({{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, at));
    EXPECT_FLOAT_EQ(at.x, 1);
    EXPECT_FLOAT_EQ(at.y, 1);
    // Segments that merely share the end point {1, 0} do not count as crossing, nor do parallel
    // ones. A segment given with one point is an error, not a miss.
    EXPECT_FALSE(VectorTools::Intersect<V2>({{0, 0}, {1, 0}}, {{1, 0}, {1, 1}}, at));
    EXPECT_FALSE(VectorTools::Intersect<V2>({{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, at));
    EXPECT_THROW(VectorTools::Intersect<V2>({{0, 0}}, {{0, 1}, {1, 1}}, at), std::out_of_range);
}

TEST(MathUtilityTest, IntegerVectors) {
    const VectorInt2 a{1, -2}, b{-3, 5};
    // |1 - (-3)| + |-2 - 5| = 4 + 7.
    EXPECT_EQ(VectorInt2::Manhattan(a, b), 11);
    EXPECT_EQ((a + b), (VectorInt2{-2, 3}));
    EXPECT_EQ(a.ToString(), "(1, -2)");
    // The sum must wrap around. Overflow of signed integers is undefined in C++, so the addition
    // can't be left to plain int arithmetic.
    EXPECT_EQ((VectorInt2{INT32_MAX, 0} + VectorInt2{1, 0}).x, INT32_MIN);
}

}  // namespace
}  // namespace korvel::Commons::Utility::Math
