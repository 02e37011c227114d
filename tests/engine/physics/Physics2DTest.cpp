// 2D physics over scene colliders: circle-cast hit order, layer masks,
// bounded buffers, transforms and enabling.
#include "engine/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/support/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineFixture;

// Each test builds a small scene of named boxes through Box(), runs Physics2D queries on it and
// compares the hits by name through Names(). The order of the Box() calls matters, because
// colliders at equal distance are reported in the order they were registered. Changes to a
// transform or to the enabled state show in the next query without a step, while the tests that
// destroy an object call Step() before they look again.
class Physics2DTest : public EngineFixture {
protected:
    // The layer goes to the object, since masks select by the object's layer, and z is 0 unless a
    // test moves the box afterwards. The reference points at a component that belongs to the new
    // object.
    BoxCollider2D& Box(const std::string& name, Vector2 at, Vector2 size = {1.0f, 1.0f},
                       int layer = 0) {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition({at.x, at.y, 0.0f});
        object.SetLayer(layer);
        auto& box = object.AddComponent<BoxCollider2D>();
        box.SetSize(size);
        // The boxes are triggers, so these tests also show that queries report triggers.
        box.SetIsTrigger(true);
        return box;
    }
    // Turns hits into names so that content and order are checked in one comparison. Each hit must
    // still have its object, as gameObject() is dereferenced.
    static std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
        std::vector<std::string> names;
        for (const auto& hit : hits) {
            names.push_back(hit.gameObject()->name());
        }
        return names;
    }
};

TEST_F(Physics2DTest, CircleCastReportsHitsNearestFirstAndTiesInRegistrationOrder) {
    Box("far", {10.0f, 0.0f});
    Box("tieSecond", {5.0f, 0.4f});
    Box("near", {3.0f, 0.0f});
    Box("tieFirstRegisteredLater", {5.0f, -0.4f});
    // Spans y from 3.5 to 4.5, far outside the circle's path of half width 0.5.
    Box("aside", {5.0f, 4.0f});
    const auto hits = Physics2D::CircleCastAll({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 20.0f);
    // Both boxes at x = 5 are touched after 4 units; the one enabled first wins.
    EXPECT_EQ(Names(hits),
              (std::vector<std::string>{"near", "tieSecond", "tieFirstRegisteredLater", "far"}));
    // Centre 3 less half the box 0.5 less the radius 0.5.
    EXPECT_NEAR(hits[0].distance, 2.0f, 1e-4f);
    // The share of the cast's length: 2 / 20.
    EXPECT_NEAR(hits[0].fraction, 0.1f, 1e-5f);
    EXPECT_NEAR(hits[0].point.x, 2.5f, 1e-4f);
    EXPECT_EQ(hits[0].normal, Vector2(-1.0f, 0.0f));
    // The centroid is the circle's centre at the touch, one radius short of the contact point at
    // 2.5.
    EXPECT_NEAR(hits[0].centroid.x, 2.0f, 1e-4f);
    // The same order from the single and the bounded forms.
    EXPECT_EQ(Physics2D::CircleCast({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 20.0f).gameObject()->name(),
              "near");
    std::array<RaycastHit2D, 2> buffer;
    // Four boxes are hit, but the count is limited to the buffer's size and the nearest hits are
    // the ones kept.
    EXPECT_EQ(Physics2D::CircleCastNonAlloc({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, buffer, 20.0f), 2);
    EXPECT_EQ(buffer[0].gameObject()->name(), "near");
    EXPECT_EQ(buffer[1].gameObject()->name(), "tieSecond");
    // Length and direction matter.
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 3.0f)),
              (std::vector<std::string>{"near"}));
    EXPECT_TRUE(Physics2D::CircleCastAll({0.0f, 0.0f}, 0.5f, {-1.0f, 0.0f}).empty());
}

TEST_F(Physics2DTest, CastWithoutDirectionFindsWhatTouchesTheCircleInRegistrationOrder) {
    // As the piece picker casts: a point under the finger, no direction.
    Box("second", {0.6f, 0.0f});
    // Registered after "second" in spite of its name, so it is expected last.
    Box("first", {0.0f, 0.0f}, {2.0f, 2.0f});
    Box("out", {3.0f, 0.0f});
    // Without a direction the length of 10 has no effect: "out" starts at x = 2.5, the circle ends
    // at 0.5.
    const auto hits = Physics2D::CircleCastAll({0.2f, 0.0f}, 0.3f, {0.0f, 0.0f}, 10.0f);
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"second", "first"}));
    for (const auto& hit : hits) {
        EXPECT_EQ(hit.distance, 0.0f);
    }
    // A collider containing the centre reports the centre itself.
    EXPECT_EQ(hits[1].point, Vector2(0.2f, 0.0f));
}

TEST_F(Physics2DTest, LayerMaskSelectsCollidersByTheirObjectsLayer) {
    Box("default", {2.0f, 0.0f}, {1.0f, 1.0f}, 0);
    Box("pieces", {4.0f, 0.0f}, {1.0f, 1.0f}, 8);
    Box("ignored", {6.0f, 0.0f}, {1.0f, 1.0f}, 2);
    // Bit n of the mask stands for layer n.
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0.0f, 0.0f}, 0.1f, {1.0f, 0.0f}, 10.0f, 1 << 8)),
              (std::vector<std::string>{"pieces"}));
    // The default mask leaves out "Ignore Raycast".
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0.0f, 0.0f}, 0.1f, {1.0f, 0.0f}, 10.0f)),
              (std::vector<std::string>{"default", "pieces"}));
    EXPECT_EQ(Physics2D::OverlapPoint({6.0f, 0.0f}), nullptr);
    // -1 has all bits set, so layer 2 is included again.
    EXPECT_NE(Physics2D::OverlapPoint({6.0f, 0.0f}, -1), nullptr);
}

TEST_F(Physics2DTest, BoundsFollowTheTransformWithScaleRotationAndOffset) {
    BoxCollider2D& cell = Box("cell", {0.0f, 0.0f}, {1.0f, 1.0f});
    cell.SetOffset({1.0f, 0.0f});
    GameObject& parent = GameObject::Create("staging");
    parent.transform().SetLocalScale({2.0f, 3.0f, 1.0f});
    // With false the cell keeps its local values, so the parent's scale acts on both its size and
    // its offset.
    cell.transform().SetParent(&parent.transform(), false);
    // Offset 1 scaled by 2: centre at x = 2, half sizes 1 and 1.5.
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 1.4f}), &cell);
    // The box covers x from 1 to 3 and y from -1.5 to 1.5; this point and the next each leave it
    // on one axis.
    EXPECT_EQ(Physics2D::OverlapPoint({3.1f, 0.0f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 1.6f}), nullptr);
    parent.transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, 90.0f));
    // Turned a quarter: the centre moves to (0, 2), x and y sizes swap.
    EXPECT_EQ(Physics2D::OverlapPoint({1.4f, 2.9f}), &cell);
    // Inside before the turn, outside now that the box covers y from 1 to 3.
    EXPECT_EQ(Physics2D::OverlapPoint({2.9f, 0.0f}), nullptr);
}

TEST_F(Physics2DTest, DisabledCollidersAreSkippedAndComeBackLastInOrder) {
    BoxCollider2D& a = Box("a", {0.0f, 0.0f});
    Box("b", {0.0f, 0.0f});
    // Both boxes lie at the same place at distance 0, so only registration order separates them.
    // Enabling again registers anew, behind "b".
    a.SetEnabled(false);
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0.0f, 0.0f}, 0.1f, {0.0f, 0.0f})),
              (std::vector<std::string>{"b"}));
    a.SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::CircleCastAll({0.0f, 0.0f}, 0.1f, {0.0f, 0.0f})),
              (std::vector<std::string>{"b", "a"}));
    // Deactivating the object takes its collider out of queries just as disabling does.
    a.gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::CircleCastAll({0.0f, 0.0f}, 0.1f, {0.0f, 0.0f}).size(), 1u);
    // Destroying an object whose collider is already out must leave "b" findable.
    Object::Destroy(a.gameObject());
    Step();
    EXPECT_EQ(Physics2D::CircleCastAll({0.0f, 0.0f}, 0.1f, {0.0f, 0.0f}).size(), 1u);
}

TEST_F(Physics2DTest, KeptHitsTurnEmptyWhenTheirColliderIsDestroyed) {
    BoxCollider2D& box = Box("box", {0.0f, 0.0f});
    std::array<RaycastHit2D, 1> kept;
    ASSERT_EQ(Physics2D::CircleCastNonAlloc({0.0f, 0.0f}, 0.1f, {0.0f, 0.0f}, kept), 1);
    EXPECT_TRUE(kept[0]);
    Object::Destroy(box.gameObject());
    Step();
    // The stored hit follows its collider's lifetime: it tests false and gives a null object, so
    // kept hits can be checked before use.
    EXPECT_FALSE(kept[0]);
    EXPECT_EQ(kept[0].gameObject(), nullptr);
}

TEST_F(Physics2DTest, RayThroughCameraFindsRectanglesInTheirPlanesNearestFirst) {
    BoxCollider2D& back = Box("back", {0.0f, 0.0f}, {2.0f, 2.0f});
    // Box() places at z = 0, so the depth is set here. "back" is registered first, which shows
    // that distance decides the order.
    back.transform().SetPosition({0.0f, 0.0f, 5.0f});
    BoxCollider2D& front = Box("front", {0.5f, 0.0f}, {2.0f, 2.0f});
    front.transform().SetPosition({0.5f, 0.0f, 1.0f});
    const auto hits = Physics2D::GetRayIntersectionAll(Ray({0.2f, 0.1f, -10.0f}, {0, 0, 1}));
    EXPECT_EQ(Names(hits), (std::vector<std::string>{"front", "back"}));
    // From z = -10 to the plane z = 1; "back" would be at 15.
    EXPECT_NEAR(hits[0].distance, 11.0f, 1e-4f);
    EXPECT_TRUE(Physics2D::GetRayIntersectionAll(Ray({5.0f, 0.0f, -10.0f}, {0, 0, 1})).empty());
}

}  // namespace
}  // namespace engine
