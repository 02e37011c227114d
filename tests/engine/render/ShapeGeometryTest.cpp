// Shape outlines and fills: how much of a shape each fill leaves visible.
#include "engine/render/ShapeGeometry.h"

#include <gtest/gtest.h>

#include <numbers>

namespace engine {
namespace {

float FilledArea(ShapeKind shape, const DrawRect& rect, const ShapeFill& fill) {
    float area = 0.0f;
    for (const ShapePolygon& piece : ShapeGeometry::Filled(shape, rect, 10.0f, fill)) {
        area += ShapeGeometry::Area(piece);
    }
    return area;
}

float MinX(const std::vector<ShapePolygon>& pieces) {
    float x = 1e9f;
    for (const auto& piece : pieces)
        for (const auto& p : piece)
            x = std::min(x, p.x);
    return x;
}

TEST(ShapeGeometryTest, FillAmountsCoverTheirShareOfARectangle) {
    const DrawRect rect{10, 20, 200, 100};
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        float share;
    };
    const Case cases[] = {
        {FillMethod::None, FillOrigin::Left, true, 0.3f, 1.0f},
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.25f, 0.25f},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.6f, 0.6f},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.5f, 0.5f},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.1f, 0.1f},
        // Half a turn from any edge through the centre halves a rectangle.
        {FillMethod::Radial360, FillOrigin::Top, true, 0.5f, 0.5f},
        {FillMethod::Radial360, FillOrigin::Left, false, 0.5f, 0.5f},
        // Three quarters: the two pieces past half a turn add up.
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0.75f, 0.75f},
        {FillMethod::Radial360, FillOrigin::Right, true, 0.0f, 0.0f},
        {FillMethod::Horizontal, FillOrigin::Left, true, 1.5f, 1.0f},  // clamped
        {FillMethod::Vertical, FillOrigin::Bottom, true, -1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        const float area =
            FilledArea(ShapeKind::Rect, rect, ShapeFill{c.method, c.amount, c.origin, c.clockwise});
        EXPECT_NEAR(area, 20000.0f * c.share, 1.0f)
            << static_cast<int>(c.method) << " amount " << c.amount;
    }
}

TEST(ShapeGeometryTest, FillsStartAtTheirOrigin) {
    const DrawRect rect{0, 0, 100, 100};
    // Right-origin horizontal fill keeps the right part.
    EXPECT_NEAR(MinX(ShapeGeometry::Filled(ShapeKind::Rect, rect, 0,
                                           {FillMethod::Horizontal, 0.3f, FillOrigin::Right})),
                70.0f, 1e-3f);
    // A quarter turn clockwise from the top sweeps the top-right quadrant
    // (screen y points down), counter-clockwise the top-left one.
    const auto cw = ShapeGeometry::Filled(ShapeKind::Rect, rect, 0,
                                          {FillMethod::Radial360, 0.25f, FillOrigin::Top, true});
    const auto ccw = ShapeGeometry::Filled(ShapeKind::Rect, rect, 0,
                                           {FillMethod::Radial360, 0.25f, FillOrigin::Top, false});
    EXPECT_NEAR(MinX(cw), 50.0f, 1e-3f);
    EXPECT_NEAR(MinX(ccw), 0.0f, 1e-3f);
    EXPECT_NEAR(ShapeGeometry::Area(cw.at(0)), 2500.0f, 1.0f);
}

TEST(ShapeGeometryTest, OutlinesHaveTheirShapesArea) {
    const float pi = std::numbers::pi_v<float>;
    EXPECT_NEAR(ShapeGeometry::Area(ShapeGeometry::Outline(ShapeKind::Circle, {0, 0, 100, 100}, 0)),
                pi * 2500.0f, 2500.0f * 0.01f);
    // A rounded rectangle loses (4 - pi) r^2 at its corners.
    EXPECT_NEAR(
        ShapeGeometry::Area(ShapeGeometry::Outline(ShapeKind::RoundedRect, {0, 0, 100, 60}, 20)),
        6000.0f - (4.0f - pi) * 400.0f, 6.0f);
    // The radius is limited to half the shorter side: a pill, never inside out.
    EXPECT_NEAR(
        ShapeGeometry::Area(ShapeGeometry::Outline(ShapeKind::RoundedRect, {0, 0, 100, 20}, 50)),
        2000.0f - (4.0f - pi) * 100.0f, 20.0f);
    EXPECT_TRUE(ShapeGeometry::Outline(ShapeKind::Rect, {0, 0, 0, 10}, 0).empty());
}

TEST(ShapeGeometryTest, MeshAddsASoftRingOutsideTheShape) {
    const ShapePolygon square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const ShapeMesh mesh = ShapeGeometry::Mesh(square, 1.0f);
    ASSERT_EQ(mesh.vertices.size(), 8u);
    EXPECT_EQ(mesh.indices.size(), (2u + 8u) * 3u);
    for (std::size_t i = 4; i < 8; ++i) {
        const ShapeVertex& v = mesh.vertices[i];
        EXPECT_EQ(v.alpha, 0.0f);
        EXPECT_TRUE(v.x < 0 || v.x > 10) << i;  // pushed outward, not inward
        EXPECT_TRUE(v.y < 0 || v.y > 10) << i;
    }
}

}  // namespace
}  // namespace engine
