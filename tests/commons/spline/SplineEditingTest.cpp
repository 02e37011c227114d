// Spline editing: handles kept by anchor mode, anchors carrying their
// handles, loops kept closed, curves added and inserted, reverse and reset.
#include <gtest/gtest.h>

#include "commons/spline/BezierSpline.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/support/EngineFixture.h"

namespace korvel::Commons::Utility::Spline {
namespace {

using engine::Vector3;
using Mode = BezierControlPointMode;
using Space = BezierSpline::Space;

// Edits a spline's control points and checks which other points move with them. Every third point
// is an anchor, the points beside it are its handles, and one mode per anchor decides how the
// opposite handle follows. Most tests start from the same two curves, already updated, so a raised
// need for an update can only come from the edit under test. Expected positions are in local
// space.
class SplineEditingTest : public engine::testing::EngineFixture {
protected:
    // Two curves; anchor 3 at (5,0,0) with its handles (0,1,0) before and
    // (2,0,0) after it, relative to the anchor.
    BezierSpline& TwoCurves() {
        auto& spline = engine::GameObject::Create("Path").AddComponent<BezierSpline>();
        auto data = std::make_shared<BezierData>();
        data->GetFrom({{0, 0, 0}, {1, 1, 0}, {5, 1, 0}, {5, 0, 0}, {7, 0, 0}, {9, 1, 0}, {10, 0, 0}},
                      {Mode::Free, Mode::Free, Mode::Free}, false, Vector3(0, 1, 0));
        spline.SetData(data);
        spline.UpdateSpline();
        return spline;
    }
    static std::vector<Vector3> Points(const BezierSpline& spline) { return spline.Data()->Points(); }
};

TEST_F(SplineEditingTest, ModesEnforceTheOppositeHandle) {
    struct Case {
        Mode mode;
        Vector3 after;  // the handle after anchor 3
    };
    // The handle before the anchor points along (0,1,0) with length 1. Aligned turns the other
    // handle to (0,-1,0) but keeps its own length of 2, giving (5,-2,0); Mirrored takes over the
    // length too, giving (5,-1,0).
    for (const Case& c : {Case{Mode::Aligned, {5, -2, 0}}, Case{Mode::Mirrored, {5, -1, 0}},
                          Case{Mode::Free, {7, 0, 0}}}) {
        BezierSpline& spline = TwoCurves();
        EXPECT_FALSE(spline.IsNeedingUpdate());
        // Points 2, 3 and 4 share the mode of anchor 3. The handle named by the index stays put
        // and the one across the anchor is moved.
        spline.SetControlPointMode(2, c.mode);  // the handle before the anchor
        EXPECT_EQ(spline.GetControlPoint(4), c.after);
        EXPECT_EQ(spline.GetControlPoint(2), Vector3(5, 1, 0));
        EXPECT_EQ(spline.GetControlPointMode(4), c.mode);
        // Free moves nothing, so the samples stay valid and no update is asked for.
        EXPECT_EQ(spline.IsNeedingUpdate(), c.mode != Mode::Free);
    }
    // The end anchors of an open spline are never enforced.
    BezierSpline& spline = TwoCurves();
    spline.SetControlPointMode(0, Mode::Mirrored);
    spline.SetControlPointMode(6, Mode::Mirrored);
    EXPECT_EQ(Points(spline), Points(TwoCurves()));
}

TEST_F(SplineEditingTest, MovingAnAnchorCarriesItsHandles) {
    BezierSpline& spline = TwoCurves();
    spline.SetControlPointMode(3, Mode::Mirrored);
    // The anchor moves by (0,3,0), and both handles take the same step, from (5,1,0) and (5,-1,0).
    spline.SetControlPoint(3, Vector3(5, 3, 0), Space::Local);
    EXPECT_EQ(spline.GetControlPoint(2), Vector3(5, 4, 0));
    EXPECT_EQ(spline.GetControlPoint(3), Vector3(5, 3, 0));
    EXPECT_EQ(spline.GetControlPoint(4), Vector3(5, 2, 0));  // mirrored about the anchor
    EXPECT_TRUE(spline.IsNeedingUpdate());
    // A handle moved in world space is stored in local space.
    spline.transform().SetPosition(Vector3(100, 0, 0));
    spline.SetControlPoint(1, Vector3(101, 2, 0), Space::World);
    EXPECT_EQ(spline.GetControlPoint(1), Vector3(1, 2, 0));
}

TEST_F(SplineEditingTest, ALoopKeepsItsEndsTogether) {
    BezierSpline& spline = TwoCurves();
    spline.SetLoop(true);
    EXPECT_EQ(spline.GetControlPoint(6), spline.GetControlPoint(0));
    // The shift from (0,0,0) is (0,-2,0); it reaches the end point and the handles on both sides
    // of the joint, points 1 and 5.
    spline.SetControlPoint(0, Vector3(0, -2, 0), Space::Local);
    EXPECT_EQ(spline.GetControlPoint(6), Vector3(0, -2, 0));
    EXPECT_EQ(spline.GetControlPoint(1), Vector3(1, -1, 0));
    EXPECT_EQ(spline.GetControlPoint(5), Vector3(9, -1, 0));  // the last handle moved too
    spline.SetControlPointMode(6, Mode::Aligned);
    EXPECT_EQ(spline.GetControlPointMode(0), Mode::Aligned);
    spline.SetControlPoint(6, Vector3(0, 0, 0), Space::Local);
    EXPECT_EQ(spline.GetControlPoint(0), Vector3(0, 0, 0));
}

TEST_F(SplineEditingTest, CurvesAreAddedAtTheEndAndInsertedAtTheStart) {
    auto& spline = engine::GameObject::Create("Path").AddComponent<BezierSpline>();
    spline.InsertCurve();
    EXPECT_EQ(Points(spline), (std::vector<Vector3>{{-1, 0, 0}, {0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0},
                                                   {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
    // Seven points have three anchors, so the insertion has to add a mode as well.
    EXPECT_EQ(spline.Data()->Modes().size(), 3u);

    auto empty = std::make_shared<BezierData>();
    spline.SetData(empty);
    spline.AddCurve();  // no point array yet: the four default points first
    EXPECT_EQ(Points(spline), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0},
                                                   {5.5f, 0, 0}, {8.5f, 0, 0}, {13, 0, 0}}));
    EXPECT_EQ(spline.CurveCount(), 2);
    EXPECT_TRUE(spline.IsNeedingUpdate());
    spline.UpdateSpline();
    // The control points rise steadily along x, so the length is simply 13 - 1 = 12.
    EXPECT_NEAR(spline.Length(), 12.0f, 0.02f);
}

TEST_F(SplineEditingTest, ReverseFlipsThePointsOnlyAndResetRestoresTheDefault) {
    BezierSpline& spline = TwoCurves();
    spline.SetControlPointMode(0, Mode::Aligned);
    std::vector<Vector3> reversed = Points(spline);
    std::reverse(reversed.begin(), reversed.end());
    spline.Reverse();
    EXPECT_EQ(Points(spline), reversed);
    // An uneven mode list shows that it keeps its order: reversed, Aligned would come last.
    EXPECT_EQ(spline.Data()->Modes(), (std::vector<Mode>{Mode::Aligned, Mode::Free, Mode::Free}));
    spline.ResetSpline();
    EXPECT_EQ(Points(spline), (std::vector<Vector3>{{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}));
}

}  // namespace
}  // namespace korvel::Commons::Utility::Spline
