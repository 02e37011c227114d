// Spline sampling at equal spacing and look-ups by distance, checked against
// curves with known arc lengths; world space, projections, background
// updates and the JSON form.
#include "commons/spline/BezierSpline.h"

#include <gtest/gtest.h>

#include <cmath>

#include "commons/spline/Bezier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/serialization/JsonFieldError.h"
#include "tests/engine/support/EngineFixture.h"

namespace korvel::Commons::Utility::Spline {
namespace {

using engine::Vector3;
using Space = BezierSpline::Space;

// Samples splines whose shape is known in advance and compares lengths, positions, frames and
// projections with values worked out by hand. The usual path is: create a component, give it
// control points or keep its default straight line from (1,0,0) to (4,0,0), update it so that the
// sample arrays are filled, then query by distance. Queries by distance read those arrays, so the
// update has to come before them. The tests at the end need no scene: they check the JSON form and
// the raw curve formulas directly.
class BezierSplineTest : public engine::testing::EngineFixture {
protected:
    // The points run anchor, handle, handle, anchor, with neighbouring curves sharing an anchor: 4
    // points give 2 anchors and 7 give 3, each needing one mode. The list must not be empty, and
    // the caller still has to update the spline before querying it by distance.
    BezierSpline& MakeSpline(std::vector<Vector3> points) {
        auto& spline = engine::GameObject::Create("Path").AddComponent<BezierSpline>();
        const std::size_t anchors = (points.size() - 1) / 3 + 1;
        auto data = std::make_shared<BezierData>();
        data->GetFrom(std::move(points),
                      std::vector<BezierControlPointMode>(anchors, BezierControlPointMode::Free),
                      false, Vector3(0, 1, 0));
        spline.SetData(data);
        return spline;
    }
};

// Arc length of y = 2x - x^2 from 0 to x: (G(2) - G(2 - 2x)) / 2 with
// G(u) = (u sqrt(1 + u^2) + asinh u) / 2.
double ParabolaArc(double x) {
    // With u = 2 - 2x as the slope, dx is -du / 2, so the arc integral becomes half of G(2) -
    // G(u). For x = 2 the limits are 2 and -2, and since G is odd the result is G(2), about 2.958.
    const auto g = [](double u) { return (u * std::sqrt(1 + u * u) + std::asinh(u)) / 2; };
    return (g(2) - g(2 - 2 * x)) / 2;
}

TEST_F(BezierSplineTest, AStraightCurveIsSampledEveryHundredthFromStartToEnd) {
    auto& spline = engine::GameObject::Create("Path").AddComponent<BezierSpline>();
    EXPECT_TRUE(spline.IsNeedingUpdate());
    int updates = 0;
    const engine::Subscription counted = spline.OnUpdated.SubscribeScoped([&] { ++updates; });
    spline.UpdateSpline();
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(spline.IsNeedingUpdate());
    EXPECT_NEAR(spline.Length(), 3.0f, 0.01f);
    const auto& points = spline.Data()->LocalRenderedPoints();
    const auto& distances = spline.Data()->RenderedDistances();
    // Three units at 0.01 apiece make about 300 samples; the bound leaves slack for rounding.
    ASSERT_GT(points.size(), 290u);
    EXPECT_EQ(points.front(), Vector3(1, 0, 0));
    EXPECT_EQ(distances.front(), 0.0f);
    EXPECT_EQ(points.back(), Vector3(4, 0, 0));
    EXPECT_EQ(distances.back(), spline.Length());
    // The last gap is left out because the end point closes the spline exactly, whatever remainder
    // is left before it.
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        EXPECT_NEAR(points[i].x - points[i - 1].x, 0.01f, 1e-4f) << i;
        EXPECT_NEAR(distances[i] - distances[i - 1], 0.01f, 1e-4f) << i;
    }
    EXPECT_EQ(spline.Data()->LocalRenderedTangents()[10], Vector3(1, 0, 0));
    EXPECT_EQ(spline.Data()->LocalRenderedNormals()[10], Vector3(0, 1, 0));
    // The radial is the normal crossed with the tangent, (0,1,0) x (1,0,0) = (0,0,-1); the other
    // order would flip its sign.
    EXPECT_EQ(spline.Data()->LocalRenderedRadials()[10], Vector3(0, 0, -1));
}

TEST_F(BezierSplineTest, DistanceLookUpsFollowAParabolaByItsArcLength) {
    // The quadratic (0,0), (1,2), (2,0) as a cubic: the parabola y = 2x - x^2.
    auto& spline = MakeSpline({{0, 0, 0}, {2.0f / 3, 4.0f / 3, 0}, {4.0f / 3, 4.0f / 3, 0}, {2, 0, 0}});
    spline.UpdateSpline();
    EXPECT_NEAR(spline.Length(), ParabolaArc(2.0), 2e-3);
    for (const double x : {0.1, 0.5, 1.0, 1.37, 1.9}) {
        SCOPED_TRACE(x);
        // Turns x into a distance along the curve, so the look-up has to lead back to the same x.
        // At x = 0.5 the distance is about 0.905 of 2.958, or 31% of the length, though the curve
        // parameter there is only 0.25.
        const auto s = static_cast<float>(ParabolaArc(x));
        const Vector3 p = spline.GetPointAtDistance(s, Space::Local);
        EXPECT_NEAR(p.x, x, 2e-3);
        EXPECT_NEAR(p.y, 2 * x - x * x, 2e-3);
        const Vector3 tangent = spline.GetTangentsAtDistance(s, Space::Local);
        const double slope = 2 - 2 * x;
        // The frame is taken one parameter step behind the sample.
        EXPECT_NEAR(tangent.x, 1 / std::sqrt(1 + slope * slope), 1.5e-2);
        EXPECT_NEAR(tangent.y, slope / std::sqrt(1 + slope * slope), 1.5e-2);
        EXPECT_NEAR(Vector3::Dot(spline.GetStandardNormalAtDistance(s, Space::Local), tangent), 0, 1e-3);
    }
}

TEST_F(BezierSplineTest, AQuarterCircleOfTwoCurvesKeepsItsRadiusAndSpacing) {
    // Two Bezier quarter circles of radius 5 about the origin (k = 0.5523).
    const float r = 5.0f, k = 0.5523f * r;
    auto& spline = MakeSpline({{r, 0, 0}, {r, k, 0}, {k, r, 0}, {0, r, 0}, {-k, r, 0}, {-r, k, 0}, {-r, 0, 0}});
    spline.UpdateSpline();
    EXPECT_NEAR(spline.Length(), 3.14159265f * r, 0.01f);
    for (float s = 0.0f; s < spline.Length(); s += 0.37f) {
        const Vector3 p = spline.GetPointAtDistance(s, Space::Local);
        EXPECT_NEAR(p.magnitude(), r, 2e-3f) << s;
        // Distance over radius is the angle swept in radians; the curve stays in the upper half
        // plane, so atan2 runs from 0 to pi without a jump.
        EXPECT_NEAR(std::atan2(p.y, p.x), s / r, 2e-3f) << s;
    }
    const auto& points = spline.Data()->LocalRenderedPoints();
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const float gap = (points[i] - points[i - 1]).magnitude();
        if (std::fabs(gap - 0.01f) > 1e-4f) {
            // only the last sample of the first curve may close short
            EXPECT_EQ(points[i], Vector3(0, r, 0)) << i;
        }
    }
}

TEST_F(BezierSplineTest, LookUpsClampAtTheEndsAndInterpolateBetweenSamples) {
    auto& spline = engine::GameObject::Create("Path").AddComponent<BezierSpline>();
    spline.UpdateSpline();
    const auto& points = spline.Data()->LocalRenderedPoints();
    const auto& d = spline.Data()->RenderedDistances();
    EXPECT_EQ(spline.GetPointAtDistance(0, Space::Local), points.front());
    EXPECT_EQ(spline.GetPointAtDistance(spline.Length() + 1, Space::Local), points.back());
    EXPECT_EQ(spline.GetPointAtDistance(-4, Space::Local), points.front());
    EXPECT_EQ(spline.GetPointAtDistance((d[40] + d[41]) / 2, Space::Local),
              (points[40] + points[41]) * 0.5f);
    int i1 = 0, i2 = 0;
    // A distance exactly on sample 7 is reported as the end of the pair 6-7, with weight 1, not as
    // the start of 7-8 with weight 0.
    EXPECT_FLOAT_EQ(spline.GetDistanceLerp(d[7], i1, i2), 1.0f);
    EXPECT_EQ(i1, 6);
    EXPECT_EQ(i2, 7);
    EXPECT_EQ(spline.GetPoint(1.0f), Vector3(4, 0, 0));
    EXPECT_EQ(spline.GetPoint(7.0f), Vector3(4, 0, 0));
    EXPECT_EQ(spline.GetPoint(-1.0f), Vector3(1, 0, 0));
    EXPECT_FLOAT_EQ(spline.GetDistance(0.5f), spline.Length() / 2);
    // Unlike the point look-ups, this conversion is not clamped: twice the length gives 2.
    EXPECT_FLOAT_EQ(spline.GetLinearTimeAtDistance(spline.Length() * 2), 2.0f);
}

TEST_F(BezierSplineTest, WorldQueriesCarryTheObjectsPositionTwice) {
    auto& spline = engine::GameObject::Create("Path").AddComponent<BezierSpline>();
    spline.transform().SetPosition(Vector3(10, 0, 0));
    spline.UpdateSpline();
    EXPECT_EQ(spline.GetPointAtDistance(0, Space::World), Vector3(21, 0, 0));
    EXPECT_EQ(spline.GetPointAtDistance(0, Space::World) - spline.transform().position(),
              Vector3(11, 0, 0));
    // Moving the object and updating only the world arrays follows it.
    spline.transform().SetPosition(Vector3(0, 5, 0));
    // No new sampling is needed after a move, since the local samples do not depend on the
    // object's position.
    spline.UpdateWorldPoints();
    EXPECT_EQ(spline.RenderedPoints.front(), Vector3(1, 5, 0));
}

TEST_F(BezierSplineTest, AWorldUpdateAfterSwappingTheDataFollowsTheNewSampleCount) {
    auto& shortPath = MakeSpline({{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}, {1, 0, 0}});
    shortPath.UpdateSpline();
    auto& longPath = engine::GameObject::Create("Other").AddComponent<BezierSpline>();
    longPath.UpdateSpline();  // the default data: three units long
    // Now the world arrays still have the size for one unit of path while the shared data holds
    // samples for three, so the next call has to resize them as well as refill them.
    shortPath.SetData(longPath.Data());
    shortPath.UpdateWorldPoints();
    EXPECT_EQ(shortPath.RenderedPoints.size(), longPath.Data()->LocalRenderedPoints().size());
    EXPECT_EQ(shortPath.GetPointAtDistance(shortPath.Length(), Space::World), Vector3(4, 0, 0));
}

TEST_F(BezierSplineTest, ProjectionsFindTheNearestSampleAndRefineOnItsChord) {
    auto& spline = engine::GameObject::Create("Path").AddComponent<BezierSpline>();
    spline.UpdateSpline();
    const auto& points = spline.RenderedPoints;
    Vector3 point;
    float sq = 0.0f;
    // Halfway between two samples and one unit off the line, so both are equally near and the
    // squared distance to the chord is 1.
    const Vector3 between = (points[20] + points[21]) * 0.5f + Vector3(0, 1, 0);
    const float rough = spline.GetPointProjectionSplineDistanceApproximation(between, point, sq);
    EXPECT_EQ(point, points[21]);  // equally near: the later sample
    EXPECT_FLOAT_EQ(rough, spline.Data()->RenderedDistances()[21]);
    const float precise = spline.GetPointProjectionSplineDistancePrecise(between, point, sq);
    EXPECT_NEAR(precise, (spline.Data()->RenderedDistances()[20] + spline.Data()->RenderedDistances()[21]) / 2, 1e-4f);
    EXPECT_NEAR(sq, 1.0f, 1e-4f);
}

TEST_F(BezierSplineTest, BackgroundUpdatesFinishOnAFrameAndFailuresRepeatUntilCleared) {
    auto& spline = engine::GameObject::Create("Path").AddComponent<BezierSpline>();
    int updates = 0;
    const engine::Subscription counted = spline.OnUpdated.SubscribeScoped([&] { ++updates; });
    spline.UpdateSplineTask();
    spline.UpdateSplineTask();  // one task at a time
    EXPECT_TRUE(spline.IsUpdating());
    // The frame limit turns a task that never finishes into a failed check instead of an endless
    // loop.
    for (int frame = 0; frame < 100000 && spline.IsUpdating(); ++frame) {
        Step();
    }
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(spline.IsNeedingUpdate());
    EXPECT_NEAR(spline.Length(), 3.0f, 0.01f);
    EXPECT_EQ(spline.RenderedPoints.size(), spline.Data()->LocalRenderedPoints().size());

    auto data = spline.Data();
    spline.SetData(nullptr);
    spline.UpdateSplineTask();
    for (int frame = 0; frame < 100000 && !log_.Contains("no data"); ++frame) {
        Step();
    }
    Step();
    int raised = 0;
    for (const auto& line : log_.lines) {
        raised += line.message.find("The spline has no data") != std::string::npos ? 1 : 0;
    }
    EXPECT_GE(raised, 2);  // raised again every frame
    // The failed task is still held after it has reported, which is why it is cleared before
    // another update is started.
    EXPECT_TRUE(spline.HasTask());
    spline.ClearFaultedTask();
    spline.SetData(data);
    spline.UpdateSplineTask();
    EXPECT_TRUE(spline.HasTask());
    for (int frame = 0; frame < 100000 && spline.IsUpdating(); ++frame) {
        Step();
    }
    EXPECT_EQ(updates, 2);
}

TEST_F(BezierSplineTest, CoincidentPointsGiveOneSampleThatEveryDistanceReturns) {
    auto& spline = MakeSpline({{2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}});
    spline.UpdateSpline();
    EXPECT_EQ(spline.Length(), 0.0f);
    // With zero length there is no pair of samples to interpolate, so distance 1 is clamped to the
    // single sample.
    EXPECT_EQ(spline.GetPointAtDistance(1.0f, Space::Local), Vector3(2, 2, 2));
}

TEST(BezierDataTest, JsonKeepsEveryFieldInOrderAndRejectsBadText) {
    BezierData data;
    data.ResetData();
    data.Reallocate(2);
    data.SetSample(1, {4, 0, 0}, {3, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    // The last distance serves as the spline's length, which is why the copy reports 3 below.
    data.SetDistances({0.0f, 3.0f});
    data.SetLoopState(true);
    const std::string json = data.GetJson();
    EXPECT_EQ(json.rfind("{\"points\":[{\"x\":1.0,\"y\":0.0,\"z\":0.0}", 0), 0u);
    EXPECT_LT(json.find("\"modes\":[0,0],\"isLoop\":true,\"startingNormal\""), json.size());
    EXPECT_LT(json.find("\"localRenderedTangents\""), json.find("\"renderedDistances\":[0.0,3.0]"));
    BezierData copy;
    copy.ImportFromJson(json);
    EXPECT_EQ(copy.GetJson(), json);
    EXPECT_EQ(copy.Length(), 3.0f);

    struct Case {
        const char* name;
        std::string text;
        const char* field;
    };
    std::string noModes = json;
    noModes.replace(noModes.find("\"modes\""), 7, "\"modez\"");
    std::string badPoints = json;
    badPoints.replace(badPoints.find("{\"x\":1.0"), 8, "{\"x\":\"a\"");
    const std::vector<Case> cases = {{"not json", "{", ""},
                                     {"missing modes", noModes, "'modes'"},
                                     {"text for a number", badPoints, "'points[0].x'"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            copy.ImportFromJson(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const engine::JsonFieldError& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
        EXPECT_EQ(copy.GetJson(), json);  // nothing changed
    }
}

TEST(BezierTest, PointsDerivativesAndTheLengthEstimate) {
    const Vector3 p0(0, 0, 0), p1(0, 3, 0), p2(4, 3, 0), p3(4, 0, 0);
    // The weights at 0.5 are 1/8, 3/8, 3/8 and 1/8: x = (3 * 4 + 4) / 8 = 2 and y = (3 * 3 + 3 *
    // 3) / 8 = 2.25.
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, 0.5f), Vector3(2, 2.25f, 0));
    EXPECT_EQ(Bezier::GetPoint(p0, p1, p2, p3, 2.0f), p3);
    EXPECT_EQ(Bezier::GetFirstDerivative(p0, p1, p2, p3, 0.0f), Vector3(0, 9, 0));
    // Half the edge from p1 to p2 and a quarter of each upright edge, times 3: the uprights
    // cancel, leaving 3 * 0.5 * 4 = 6.
    EXPECT_EQ(Bezier::GetFirstDerivative(p0, p1, p2, p3, 0.5f), Vector3(6, 0, 0));
    // The chord of 4 plus half the control polygon, 3 + 4 + 3 = 10, gives 9.
    EXPECT_FLOAT_EQ(Bezier::GetLengthEstimation(p0, p1, p2, p3), 4.0f + 10.0f / 2.0f);
}

}  // namespace
}  // namespace korvel::Commons::Utility::Spline
