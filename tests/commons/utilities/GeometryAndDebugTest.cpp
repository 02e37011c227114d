// Matrix helpers and child snapping, tag caches, null tests, debug lines and the small scene
// components.
#include <gtest/gtest.h>

#include <cmath>

#include "commons/utilities/Components/HitDetector.h"
#include "commons/utilities/Components/OffsetTransformTracker.h"
#include "commons/utilities/Components/VersionDisplayer.h"
#include "commons/utilities/Debug/DebugDraw.h"
#include "commons/utilities/Extensions/TransformExtensions.h"
#include "commons/utilities/TovikUtility.h"
#include "engine/core/Application.h"
#include "engine/physics/BoxCollider.h"
#include "engine/support/EngineFixture.h"

namespace korvel::Commons::Utility {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Compares each component with an absolute tolerance of 1e-4, because rotated and multiplied
// floats seldom come out exact. The tolerance does not grow with the size of the values.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class GeometryAndDebugTest : public engine::testing::EngineFixture {
protected:
    // The lines are held behind static calls, so those drawn by one test would still be there in
    // the next. Clearing in the constructor lets each test count from an empty list.
    GeometryAndDebugTest() { Debug::DebugDraw::Clear(); }
};

TEST_F(GeometryAndDebugTest, MatricesComeApartIntoTranslationRotationAndScale) {
    const Quaternion turn = Quaternion::Euler({0, 90, 0});
    // The three scale factors differ, and so do the three offsets, so an axis mix-up or scale
    // leaking into another part would show in the checks below.
    const auto m = engine::Matrix4x4::TRS({1, 2, 3}, turn, {2, 3, 4});
    ExpectNear(TovikUtility::ExtractTranslation(m), {1, 2, 3});
    ExpectNear(TovikUtility::ExtractScale(m), {2, 3, 4});
    // Rotations are compared by where they send the z axis, not by their components, since q and
    // -q are the same rotation.
    ExpectNear(TovikUtility::ExtractRotation(m) * Vector3{0, 0, 1}, turn * Vector3{0, 0, 1});

    auto& parent = engine::GameObject::Create("Parent");
    auto& child = engine::GameObject::Create("Child", &parent.transform());
    parent.transform().SetPosition({5, 0, 0});
    child.transform().SetLocalPosition({0, 1, 0});
    // The parent stands at x = 5, so a local-to-world matrix would give {5, 1, 0} here. Expecting
    // {0, 1, 0} pins down that the parent's own placement stays out.
    const auto local = Extensions::TransformExtensions::GetLocalToParentMatrix(child.transform());
    ExpectNear(TovikUtility::ExtractTranslation(local), {0, 1, 0});
}

TEST_F(GeometryAndDebugTest, SnappingMovesTheParentSoTheChildLandsOnThePose) {
    auto& parent = engine::GameObject::Create("Parent");
    auto& child = engine::GameObject::Create("Handle", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 2});
    const Quaternion snapRotation = Quaternion::Euler({0, 90, 0});
    // Only the parent may be moved to reach the pose, so it has to end up 2 units away from {10,
    // 0, 0}, against the turned z axis, for the child's local offset to land on the target.
    Extensions::TransformExtensions::SnapChild(parent.transform(), child.transform(), {10, 0, 0},
                                               snapRotation);
    ExpectNear(child.transform().position(), {10, 0, 0});
    ExpectNear(child.transform().rotation() * Vector3{0, 0, 1}, snapRotation * Vector3{0, 0, 1});
    // The pose must be reached by moving and turning alone; a changed scale would resize whatever
    // else hangs under the parent.
    ExpectNear(parent.transform().localScale(), {1, 1, 1});
}

TEST_F(GeometryAndDebugTest, TagCachesAndTheNullTest) {
    auto& a = engine::GameObject::Create("A");
    a.SetTag("Marker");
    auto& tracker = a.AddComponent<OffsetTransformTracker>();
    std::vector<OffsetTransformTracker*> cache{nullptr, nullptr, nullptr};
    // No object carries this tag, and the cache keeps its three null entries instead of being
    // emptied. A caller therefore can't read a filled vector as proof of a match.
    TovikUtility::CacheObjectsWithTag("Nothing", cache);
    EXPECT_EQ(cache.size(), 3u);  // left as it was
    // A match replaces the contents instead of adding to them: the three nulls go and the one
    // tracker remains.
    TovikUtility::CacheObjectsWithTag("Marker", cache);
    EXPECT_EQ(cache, std::vector<OffsetTransformTracker*>{&tracker});
    const OffsetTransformTracker* none = nullptr;
    EXPECT_TRUE(TovikUtility::IsTrueNull(none));
    EXPECT_FALSE(TovikUtility::IsTrueNull(&tracker));
}

TEST_F(GeometryAndDebugTest, DebugShapesAreTheirLines) {
    const engine::Color red = engine::Color::red();
    // Without points there is nothing to join, and the closing flag at the end must not produce a
    // line from a missing first point.
    Debug::DebugDraw::DrawSegment({}, red, red, 1.0f, 0.5f, true);
    EXPECT_TRUE(Debug::DebugDraw::Lines().empty());
    // Three points give two joining lines, and closing the shape adds a third from {1, 1, 0} back
    // to the first point, which is why the last line ends at the origin.
    Debug::DebugDraw::DrawSegment({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, red, red, 1.0f, 0.0f, true);
    EXPECT_EQ(Debug::DebugDraw::Lines().size(), 3u);
    ExpectNear(Debug::DebugDraw::Lines().back().end, {0, 0, 0});
    Debug::DebugDraw::Clear();
    Debug::DebugDraw::DrawPoint({0, 0, 0}, red, 1.0f, 2.0f);
    // A point is drawn as six lines, and the size of 2 is the full reach from the centre, not the
    // width across: the first line ends at {0, 2, 0}.
    EXPECT_EQ(Debug::DebugDraw::Lines().size(), 6u);
    ExpectNear(Debug::DebugDraw::Lines()[0].end, {0, 2, 0});
    Debug::DebugDraw::Clear();
    // A square in the z = 0 plane from its two opposite corners.
    Debug::DebugDraw::DrawRectangle({0, 0, 0}, {2, 2, 0}, {0, 0, 1}, red, 1.0f);
    // Stops the test here on a wrong count, because the checks below index into the list. The
    // sides are not chained end to end: the second ends at {2, 0, 0}, and the third starts from
    // the corner opposite the origin.
    ASSERT_EQ(Debug::DebugDraw::Lines().size(), 4u);
    ExpectNear(Debug::DebugDraw::Lines()[0].end, {0, 2, 0});
    ExpectNear(Debug::DebugDraw::Lines()[1].end, {2, 0, 0});
    ExpectNear(Debug::DebugDraw::Lines()[2].start, {2, 2, 0});
    // Lines whose time is up leave at the next drawing.
    Step(90);
    // The direction times the length of 3 gives the end {3, 0, 0}. A count of one afterwards means
    // the four sides of the square were dropped by this call.
    Debug::DebugDraw::DrawVector({0, 0, 0}, {1, 0, 0}, red, 1.0f, 3.0f);
    ASSERT_EQ(Debug::DebugDraw::Lines().size(), 1u);
    ExpectNear(Debug::DebugDraw::Lines()[0].end, {3, 0, 0});
}

TEST_F(GeometryAndDebugTest, TheSmallSceneComponentsDoTheirOneThing) {
    auto& target = engine::GameObject::Create("Target");
    auto& follower = engine::GameObject::Create("Follower").AddComponent<OffsetTransformTracker>();
    follower.worldOffset = {0, 1, 0};
    follower.SetToTrack(&target.transform());
    // The target moves after tracking has begun and nothing tells the follower, so the frame below
    // must pick it up: {4, 0, 0} plus the offset {0, 1, 0} gives {4, 1, 0}.
    target.transform().SetPosition({4, 0, 0});
    Step();
    ExpectNear(follower.transform().position(), {4, 1, 0});

    auto& label = engine::GameObject::Create("Version").AddComponent<engine::Text>();
    auto& displayer = label.gameObject().AddComponent<VersionDisplayer>();
    displayer.SetDisplay(&label);
    Step();
    // The expected text is read from the application, so the test holds whatever the version is.
    EXPECT_EQ(label.text(), engine::Application::version());

    auto& detector = engine::GameObject::Create("Detector").AddComponent<HitDetector>();
    int hits = 0;
    detector.Setup([&](engine::Collider&) { ++hits; });
    auto& other = engine::GameObject::Create("Other").AddComponent<engine::BoxCollider>();
    detector.OnTriggerEnter(other);
    // The trigger is called by hand, without physics. After Kill the same call must no longer
    // reach the callback, so the count stays at 1.
    detector.Kill();
    detector.OnTriggerEnter(other);
    EXPECT_EQ(hits, 1);
}

}  // namespace
}  // namespace korvel::Commons::Utility

#include "commons/utilities/Components/RagdollController.h"
#include "engine/physics/SphereCollider.h"

namespace korvel::Commons::Utility {
namespace {

TEST_F(GeometryAndDebugTest, TheRagdollSwitchesItsBodiesAndColliders) {
    auto& root = engine::GameObject::Create("Body");
    auto& hipsObject = engine::GameObject::Create("Hips", &root.transform());
    auto& hipsBody = hipsObject.AddComponent<engine::Rigidbody>();
    auto& hipsCollider = hipsObject.AddComponent<engine::SphereCollider>();
    // The leg hangs below the hips, not directly below the root, so the counts of two also show
    // that nested parts are found.
    auto& leg = engine::GameObject::Create("Leg", &hipsObject.transform());
    auto& legBody = leg.AddComponent<engine::Rigidbody>();
    auto& legCollider = leg.AddComponent<engine::BoxCollider>();
    auto& ragdoll = root.AddComponent<RagdollController>();
    ragdoll.SetHips(&hipsObject);
    ragdoll.Setup();  // inactive on awake: animated
    EXPECT_EQ(ragdoll.Hips(), &hipsBody);
    EXPECT_EQ(ragdoll.BodyCount(), 2u);
    EXPECT_EQ(ragdoll.ColliderCount(), 2u);
    // While animated, the bodies are kinematic and the colliders off. One check looks at the leg
    // and the other at the hips, so that both parts are covered.
    EXPECT_TRUE(legBody.isKinematic());
    EXPECT_FALSE(hipsCollider.enabled());
    ragdoll.Activate();
    EXPECT_FALSE(hipsBody.isKinematic());
    EXPECT_TRUE(legCollider.enabled());
    // The velocity goes to the hips alone. No frame runs in between, so the leg's zero is not yet
    // changed by any simulation.
    ragdoll.ApplyVelocity({0, 3, 0});
    EXPECT_EQ(hipsBody.velocity(), (engine::Vector3{0, 3, 0}));
    EXPECT_EQ(legBody.velocity(), (engine::Vector3{0, 0, 0}));
    // Kill lets go of the bodies without destroying them: the hips can still be read and keep the
    // 3 they had, while the later call with 9 finds nothing to act on.
    ragdoll.Kill();
    ragdoll.ApplyVelocity({9, 9, 9});
    EXPECT_EQ(hipsBody.velocity(), (engine::Vector3{0, 3, 0}));
    EXPECT_EQ(ragdoll.BodyCount(), 0u);
}

}  // namespace
}  // namespace korvel::Commons::Utility
