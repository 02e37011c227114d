// Curves: values at and between keys with their tangents, the three ends,
// normalised time, and curves read from settings.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/animation/AnimationCurve.h"
#include "engine/serialization/JsonFieldReader.h"

namespace engine {
namespace {

// Compares Evaluate with values worked out by hand on small curves. Keys are written as time,
// value, incoming and outgoing tangent. The first test stays mostly within the keys, the second
// moves the time past both ends under three wrap modes, and the third reads a curve from JSON and
// evaluates it by fractions of its key span.
TEST(AnimationCurveTest, KeysAreHitAndTangentsShapeTheWayBetween) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);
    const AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3
    // An overshoot: leaving the first key steeply climbs above the second key's value.
    const AnimationCurve pop({{1, 1, 0, 0}, {0, 0, 0, 6}});
    // The key at time 1 was passed first, so this holds only if the constructor sorts keys by
    // time.
    EXPECT_EQ(pop.keys().front().time, 0.0f);
    // Halfway, the end value adds 0.5 and the outgoing slope adds 0.125 * 6 = 0.75, so the curve
    // is near 1.25.
    EXPECT_GT(pop.Evaluate(0.5f), 0.9f);
    EXPECT_FLOAT_EQ(pop.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve({{2, 7, 0, 0}}).Evaluate(-5), 7.0f);
}

TEST(AnimationCurveTest, EndsClampLoopOrPingPong) {
    struct Case {
        CurveWrapMode mode;
        float time;
        float value;
    };
    // The curve is value = time over a span of 2, so each expected value is the wrapped time.
    // PingPong turns 2.5 back to 1.5, and 4.5 is 0.5 into its second cycle of 4.
    const Case cases[] = {
        {CurveWrapMode::Clamp, 3.5f, 2.0f},     {CurveWrapMode::Clamp, -1.0f, 0.0f},
        {CurveWrapMode::Loop, 2.5f, 0.5f},      {CurveWrapMode::Loop, -0.5f, 1.5f},
        {CurveWrapMode::PingPong, 2.5f, 1.5f},  {CurveWrapMode::PingPong, 4.5f, 0.5f},
        {CurveWrapMode::PingPong, -0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.mode) << " at " << c.time);
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
        curve.preWrapMode = c.mode;
        curve.postWrapMode = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.time), c.value, 1e-5f);
    }
}

TEST(AnimationCurveTest, NormalisedTimeSpansTheKeysAndCurvesReadFromSettings) {
    const auto json = nlohmann::json::parse(R"({
        "keys": [{"time": 2, "value": 10, "inTangent": 0, "outTangent": 0},
                 {"time": 4, "value": 20, "inTangent": 0, "outTangent": 0}],
        "preWrapMode": "Clamp", "postWrapMode": "PingPong"})");
    const auto curve = JsonFieldReader::FromJson<AnimationCurve>(json, "curve.json");
    EXPECT_FLOAT_EQ(curve.EvaluateNormalized(0.0f), 10.0f);
    EXPECT_FLOAT_EQ(curve.EvaluateNormalized(0.5f), 15.0f);
    EXPECT_FLOAT_EQ(curve.EvaluateNormalized(1.0f), 20.0f);
    // Time is 2 + 1.5 * 2 = 5, which PingPong reflects at 4 back to 3, the midpoint.
    EXPECT_FLOAT_EQ(curve.EvaluateNormalized(1.5f), 15.0f);
}

}  // namespace
}  // namespace engine
