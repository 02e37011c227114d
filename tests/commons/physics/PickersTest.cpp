// Picking scene objects under the pointer: the nearest-hit rule, the pickers over real
// colliders and cameras, the screen ray caster's reused buffer, and plane intersections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commons/physics/RayCasting/GameObjectPicker.h"
#include "commons/physics/RayCasting/NearestHitToRay.h"
#include "commons/physics/RayCasting/ScreenRaycaster.h"
#include "commons/utilities/ObjectCasting/GameObjectPicker.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/support/EngineFixture.h"

namespace {

using engine::Vector3;
using korvel::Commons::Physics::RayCasting::NearestHitToRay;
using korvel::Commons::Physics::RayCasting::ScreenRaycaster;
using RayPicker = korvel::Commons::Physics::RayCasting::GameObjectPicker;
using ViewportPicker = korvel::Commons::Utility::ObjectCasting::GameObjectPicker;

// Find takes a count and an accessor, and answers with an index or -1. In the first case the hits
// lie 5, 3 and 4 along the ray and 1, 2 and 0.5 off it. The second is nearer along (3 < 5) but
// farther off (2 > 1), so the first stays; the third beats it on both (4 < 5, 0.5 < 1) and wins.
// Equal hits show that the comparison is strict.
TEST(NearestHitToRayTest, TakesAHitOnlyWhenItIsNearerBothAlongAndToTheRay) {
    const engine::Ray ray({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
    struct Case {
        const char* what;
        std::vector<Vector3> points;  // (off the ray, 0, along the ray)
        // Index into points, or -1 when there is nothing to choose.
        int chosen;
    };
    const std::vector<Case> cases = {
        {"nearer along but farther off is passed over; better in both wins",
         {{1.0f, 0.0f, 5.0f}, {2.0f, 0.0f, 3.0f}, {0.5f, 0.0f, 4.0f}},
         2},
        {"equal hits: the first stays", {{1.0f, 0.0f, 2.0f}, {1.0f, 0.0f, 2.0f}}, 0},
        {"a hit behind the origin counts as at the origin",
         {{1.0f, 0.0f, 3.0f}, {0.5f, 0.0f, -4.0f}},
         1},
        {"no hits", {}, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NearestHitToRay::Find(ray, static_cast<int>(c.points.size()),
                                        [&](int i) { return c.points[static_cast<size_t>(i)]; }),
                  c.chosen)
            << c.what;
    }
}

// One orthographic camera at z = -10 looks along +z, so every pointer ray runs parallel to the z
// axis. A box's x and y decide whether it is under the pointer, and its z only decides the order
// of hits. A default box reaches 0.5 from its centre on each side.
class PickersTest : public engine::testing::EngineFixture {
protected:
    PickersTest() {
        engine::GameObject& eye = engine::GameObject::Create("Camera");
        eye.SetTag(engine::Camera::kMainCameraTag);
        eye.transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = &eye.AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
    }

    engine::GameObject& Box(const std::string& name, Vector3 at, Vector3 size = {1, 1, 1}) {
        engine::GameObject& object = engine::GameObject::Create(name);
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        return object;
    }

    // Lets the tests aim in world units. The projected z is dropped, so the result carries a
    // screen position only.
    Vector3 ScreenOf(Vector3 world) const {
        Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y, 0.0f};
    }

    engine::Camera* camera = nullptr;
};

TEST_F(PickersTest, TheScreenPickerFindsTheObjectUnderThePointer) {
    // The boxes span x from -2 to -1 and from 1 to 2. The pointer at x = 0 is 1 unit from both,
    // well beyond the 0.1 radius, and so picks nothing.
    engine::GameObject& left = Box("left", {-1.5f, 0.0f, 0.0f});
    engine::GameObject& right = Box("right", {1.5f, 0.0f, 0.0f});
    RayPicker picker;
    picker.name = "Picker";
    picker.radius = 0.1f;
    picker.maxDistance = 100.0f;
    picker.maxHitCount = 4;
    picker.Initialize();

    EXPECT_EQ(picker.Pick(*camera, ScreenOf({-1.5f, 0.2f, 0.0f})), &left);
    EXPECT_EQ(picker.Pick(*camera, ScreenOf({1.4f, -0.3f, 0.0f})), &right);
    EXPECT_EQ(picker.Pick(*camera, ScreenOf({0.0f, 0.0f, 0.0f})), nullptr);

    // A wide cast touching a box straight behind as well keeps the one met first, though the
    // one behind lies right on the ray.
    engine::GameObject& behind = Box("behind", {0.6f, 0.0f, 3.0f});
    // From x = 0.6 the right box's edge at 1 is 0.4 away, within 1.2, while the left box's edge at
    // -1 is 1.6 away and stays out. Radius and mask are changed after Initialize and still take
    // effect, so Pick has to read them on each call.
    picker.radius = 1.2f;
    EXPECT_EQ(picker.Pick(*camera, ScreenOf({0.6f, 0.0f, 0.0f})), &right);
    // The cast now covers x from 0.5 to 0.7 and misses the right box, leaving the one behind,
    // which spans 0.1 to 1.1.
    picker.radius = 0.1f;
    EXPECT_EQ(picker.Pick(*camera, ScreenOf({0.6f, 0.0f, 0.0f})), &behind);

    // Boxes on another layer are not seen.
    picker.hitLayerMask = 1 << 9;
    EXPECT_EQ(picker.Pick(*camera, ScreenOf({-1.5f, 0.0f, 0.0f})), nullptr);

    // A repeated Initialize is reported in the log, with the picker's name, and does not throw.
    picker.Initialize();
    EXPECT_TRUE(
        log_.Contains("GameObjectPicker (with asset name Picker) has already been "
                      "initialized. Make sure that the recurrent call to Initialize() "
                      "is intentional"));
}

TEST_F(PickersTest, TheViewportPickerUsesItsOwnCameraAndSettings) {
    engine::GameObject& box = Box("box", {0.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f});
    ViewportPicker picker;
    // The order is layer mask, radius, distance, hit count. A mask of -1 has all bits set and so
    // accepts every layer. Initialize gets nullopt below, which makes the picker fall back to
    // these values.
    picker.defaultSettings = {-1, 0.1f, 100.0f, 2};
    picker.Initialize(std::nullopt, camera);
    EXPECT_EQ(picker.CurrentSettings().maxHitCount, 2);
    EXPECT_EQ(picker.Pick({0.5f, 0.5f}), &box);
    EXPECT_EQ(picker.Pick({0.9f, 0.9f}), nullptr);

    // The same view and box, but settings passed to Initialize restrict this picker to layer 9, so
    // the centre that hit above now gives nothing.
    ViewportPicker unseeing;
    unseeing.Initialize(ViewportPicker::Settings{1 << 9, 0.1f, 100.0f, 2}, camera);
    EXPECT_EQ(unseeing.Pick({0.5f, 0.5f}), nullptr);
}

TEST_F(PickersTest, APlaneIsMetOnlyAheadOfTheCamera) {
    ViewportPicker picker;
    picker.Initialize(std::nullopt, camera);
    // z = 2, facing the camera; the camera looks along +z from z = -10.
    const ViewportPicker::Plane ahead{{0.0f, 0.0f, 1.0f}, -2.0f};
    // A plane holds the points where normal · p + distance = 0. Here z + 20 = 0 gives z = -20,
    // which is 10 units behind the camera.
    const ViewportPicker::Plane behind{{0.0f, 0.0f, 1.0f}, 20.0f};
    // The plane x = 0 contains the centre ray, so there is no single crossing point to return.
    const ViewportPicker::Plane alongTheRay{{1.0f, 0.0f, 0.0f}, 0.0f};

    std::optional<Vector3> met = picker.GetPlaneIntersection({0.5f, 0.5f}, ahead);
    ASSERT_TRUE(met.has_value());
    EXPECT_EQ(*met, (Vector3{0.0f, 0.0f, 2.0f}));
    EXPECT_FALSE(picker.GetPlaneIntersection({0.5f, 0.5f}, behind).has_value());
    EXPECT_FALSE(picker.GetPlaneIntersection({0.5f, 0.5f}, alongTheRay).has_value());
}

TEST_F(PickersTest, TheScreenRaycasterFillsItsWholeBufferInHitOrder) {
    engine::GameObject& near = Box("near", {0.0f, 0.0f, 0.0f});
    engine::GameObject& middle = Box("middle", {0.0f, 0.0f, 3.0f});
    engine::GameObject& far = Box("far", {0.0f, 0.0f, 6.0f});
    ScreenRaycaster caster;
    caster.maxRayDistance = 100.0f;
    caster.maxHitCount = 5;
    caster.Initialize();

    const auto* hits = caster.Cast(*camera, ScreenOf({0.0f, 0.0f, 0.0f}));
    ASSERT_NE(hits, nullptr);
    // The size is maxHitCount, not the number of hits. Three boxes fill the first slots and the
    // other two are empty, so a caller has to test IsAlive before using an entry.
    ASSERT_EQ(hits->size(), 5u);
    EXPECT_EQ((*hits)[0].Get(), &near);
    EXPECT_EQ((*hits)[1].Get(), &middle);
    EXPECT_EQ((*hits)[2].Get(), &far);
    EXPECT_FALSE((*hits)[3].IsAlive());
    EXPECT_FALSE((*hits)[4].IsAlive());

    // Nothing under the pointer: no buffer, and the previous hits are gone from it.
    EXPECT_EQ(caster.Cast(*camera, ScreenOf({2.5f, 4.0f, 0.0f})), nullptr);
    // The cast after a miss fills the buffer from slot 0 again.
    EXPECT_EQ(caster.Cast(*camera, ScreenOf({0.0f, 0.0f, 0.0f}))->at(0).Get(), &near);
}

}  // namespace
