// Casts and overlaps against single shapes, checked against distances worked
// out by hand.
#include "engine/physics/ShapeQueries.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Quaternion.h"

namespace engine {
namespace {

OrientedBox2D Rect2D(Vector2 centre, Vector2 half, float degrees = 0.0f) {
    const float r = degrees * 3.14159265f / 180.0f;
    OrientedBox2D box;
    box.center = centre;
    box.axisX = {std::cos(r), std::sin(r)};
    box.axisY = {-std::sin(r), std::cos(r)};
    box.halfExtents = half;
    return box;
}

OrientedBox Box(Vector3 centre, Vector3 half, Quaternion rotation = Quaternion::identity()) {
    OrientedBox box;
    box.center = centre;
    box.axes = {rotation * Vector3::right(), rotation * Vector3::up(),
                rotation * Vector3::forward()};
    box.halfExtents = half;
    return box;
}

TEST(ShapeQueriesTest, CircleCastAgainstARectangleTouchesFacesAndRoundedCorners) {
    const OrientedBox2D unit = Rect2D({5.0f, 0.0f}, {1.0f, 1.0f});
    struct Case {
        Vector2 origin;
        Vector2 direction;
        float radius;
        float expected;  // < 0: no hit
    };
    const float diag = std::sqrt(0.5f);
    const Case cases[] = {
        // Straight at the left face: 5 - 1 - 0.5.
        {{0.0f, 0.0f}, {1.0f, 0.0f}, 0.5f, 3.5f},
        // Level with the face, just inside its top edge: the face.
        {{0.0f, 0.9f}, {1.0f, 0.0f}, 0.5f, 3.5f},
        // 0.3 above the top edge the circle meets the corner (4, 1) 0.4 early.
        {{0.0f, 1.3f}, {1.0f, 0.0f}, 0.5f, 3.6f},
        // Beside the corner the circle's edge meets the corner point (4, 1):
        // centre y 1.4, so dx = sqrt(0.25 - 0.16) = 0.3 before x = 4.
        {{0.0f, 1.4f}, {1.0f, 0.0f}, 0.5f, 3.7f},
        // Too high: misses.
        {{0.0f, 1.6f}, {1.0f, 0.0f}, 0.5f, -1.0f},
        // Diagonally at the corner (4, 1) from (2, 3): centre reaches distance
        // 0.5 from the corner after 2*sqrt(2) - 0.5.
        {{2.0f, 3.0f}, {diag, -diag}, 0.5f, 2.0f * std::sqrt(2.0f) - 0.5f},
        // Moving away never touches.
        {{0.0f, 0.0f}, {-1.0f, 0.0f}, 0.5f, -1.0f},
        // Starting inside reaches it at once.
        {{5.2f, 0.3f}, {1.0f, 0.0f}, 0.1f, 0.0f},
        // No direction: a test at the origin only.
        {{3.6f, 0.0f}, {0.0f, 0.0f}, 0.5f, 0.0f},
        {{3.4f, 0.0f}, {0.0f, 0.0f}, 0.5f, -1.0f},
    };
    for (const Case& c : cases) {
        auto hit = ShapeQueries::CircleCast(unit, c.origin, c.radius, c.direction, 100.0f);
        if (c.expected < 0.0f) {
            EXPECT_FALSE(hit) << "from " << c.origin.x << "," << c.origin.y;
        } else {
            ASSERT_TRUE(hit) << "from " << c.origin.x << "," << c.origin.y;
            EXPECT_NEAR(hit->distance, c.expected, 1e-4f)
                << "from " << c.origin.x << "," << c.origin.y;
        }
    }
    // A rectangle turned by 45 degrees presents its corner: (5 - sqrt 2) - 0.5.
    auto turned = ShapeQueries::CircleCast(Rect2D({5.0f, 0.0f}, {1.0f, 1.0f}, 45.0f), {0.0f, 0.0f},
                                           0.5f, {1.0f, 0.0f}, 100.0f);
    ASSERT_TRUE(turned);
    EXPECT_NEAR(turned->distance, 5.0f - std::sqrt(2.0f) - 0.5f, 1e-4f);
    EXPECT_NEAR(turned->point.x, 5.0f - std::sqrt(2.0f), 1e-4f);
    // Beyond the cast's length: no hit.
    EXPECT_FALSE(ShapeQueries::CircleCast(unit, {0.0f, 0.0f}, 0.5f, {1.0f, 0.0f}, 3.0f));
}

TEST(ShapeQueriesTest, RaysEnterBoxesAndSpheresFromOutsideOnly) {
    const OrientedBox box = Box({0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f});
    auto hit = ShapeQueries::Raycast(box, {0.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-5f);
    EXPECT_EQ(hit->normal, Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_FALSE(ShapeQueries::Raycast(box, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 1.0f}, 100.0f));
    EXPECT_FALSE(ShapeQueries::Raycast(box, {0.0f, 1.5f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f));
    EXPECT_FALSE(ShapeQueries::Raycast(box, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 8.0f));
    // Turned 45 degrees about y, the box shows an edge at 10 - sqrt 2.
    const OrientedBox turned =
        Box({0.0f, 0.0f, 10.0f}, {1.0f, 1.0f, 1.0f}, Quaternion::Euler(0.0f, 45.0f, 0.0f));
    hit = ShapeQueries::Raycast(turned, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10.0f - std::sqrt(2.0f), 1e-4f);

    const Sphere ball{{0.0f, 0.0f, 10.0f}, 2.0f};
    hit = ShapeQueries::Raycast(ball, {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, 100.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 8.0f, 1e-5f);
    EXPECT_FALSE(ShapeQueries::Raycast(ball, {0.0f, 0.0f, 10.0f}, {0.0f, 0.0f, 1.0f}, 100.0f));
    EXPECT_FALSE(ShapeQueries::Raycast(ball, {0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 1.0f}, 100.0f));
}

TEST(ShapeQueriesTest, SphereCastsReachWhatARayWouldMiss) {
    const OrientedBox box = Box({5.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    struct Case {
        Vector3 origin;
        Vector3 direction;
        float expected;
    };
    const float diag = std::sqrt(0.5f);
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 3.5f},
        {{0.0f, 0.9f, 0.9f}, {1.0f, 0.0f, 0.0f}, 3.5f},
        {{0.0f, 1.3f, 0.0f}, {1.0f, 0.0f, 0.0f}, 3.6f},
        // Past the edge x = 4, y = 1 (any z): as for the circle, 3.7.
        {{0.0f, 1.4f, 0.3f}, {1.0f, 0.0f, 0.0f}, 3.7f},
        // Past the corner (4, 1, 1) with the centre 0.3 above and beside it:
        // dx = sqrt(0.25 - 0.09 - 0.09).
        {{0.0f, 1.3f, 1.3f}, {1.0f, 0.0f, 0.0f}, 4.0f - std::sqrt(0.07f)},
        {{0.0f, 1.6f, 0.0f}, {1.0f, 0.0f, 0.0f}, -1.0f},
        {{2.0f, 3.0f, 0.0f}, {diag, -diag, 0.0f}, 2.0f * std::sqrt(2.0f) - 0.5f},
        {{4.8f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, 0.0f},
    };
    for (const Case& c : cases) {
        auto hit = ShapeQueries::SphereCast(box, c.origin, 0.5f, c.direction, 100.0f);
        if (c.expected < 0.0f) {
            EXPECT_FALSE(hit);
        } else {
            ASSERT_TRUE(hit) << c.origin.y << " " << c.origin.z;
            EXPECT_NEAR(hit->distance, c.expected, 1e-4f) << c.origin.y << " " << c.origin.z;
        }
    }
    const Sphere ball{{5.0f, 0.0f, 0.0f}, 1.0f};
    auto hit = ShapeQueries::SphereCast(ball, {0.0f, 1.2f, 0.0f}, 0.5f, {1.0f, 0.0f, 0.0f}, 100.0f);
    ASSERT_TRUE(hit);
    // |(x - 5, 1.2)| = 1.5 at x = 5 - 0.9.
    EXPECT_NEAR(hit->distance, 4.1f, 1e-4f);
    EXPECT_NEAR((hit->point - ball.center).magnitude(), 1.0f, 1e-4f);
}

TEST(ShapeQueriesTest, OverlapsOfSpheresAndTurnedBoxes) {
    const OrientedBox a = Box({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f});
    EXPECT_TRUE(ShapeQueries::Overlap(a, Box({1.9f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f})));
    EXPECT_FALSE(ShapeQueries::Overlap(a, Box({2.1f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f})));
    // Turned 45 degrees, the second box reaches sqrt 2 towards the first.
    const Quaternion turn = Quaternion::Euler(0.0f, 0.0f, 45.0f);
    EXPECT_TRUE(ShapeQueries::Overlap(a, Box({2.3f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, turn)));
    EXPECT_FALSE(ShapeQueries::Overlap(a, Box({2.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, turn)));
    // Diagonally placed boxes whose corners do not meet.
    EXPECT_FALSE(ShapeQueries::Overlap(a, Box({2.05f, 2.05f, 0.0f}, {1.0f, 1.0f, 1.0f})));

    EXPECT_TRUE(ShapeQueries::Overlap(a, Sphere{{1.4f, 1.4f, 0.0f}, 0.6f}));
    EXPECT_FALSE(ShapeQueries::Overlap(a, Sphere{{1.5f, 1.5f, 0.0f}, 0.6f}));
    EXPECT_TRUE(ShapeQueries::Overlap(Sphere{{0, 0, 0}, 1.0f}, Sphere{{1.9f, 0, 0}, 1.0f}));
    EXPECT_FALSE(ShapeQueries::Overlap(Sphere{{0, 0, 0}, 1.0f}, Sphere{{2.1f, 0, 0}, 1.0f}));
}

}  // namespace
}  // namespace engine
