// Polygon geometry: distances, intersections, containment, hulls, scaling,
// and ear-clipping triangulation whose triangles cover the polygon exactly.
#include "commons/pathfinding/PolyTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "commons/pathfinding/Triangle.h"
#include "commons/pathfinding/Triangulator.h"

namespace korvel::Commons::Utility::Poly {
namespace {

using engine::Vector2;
using engine::Vector3;
using Points = std::vector<Vector2>;

TEST(PolyToolsTest, DistancesToSegmentsAndLines) {
    // A segment of no length is treated as a point: 9 + 16 = 25, with no division by the zero
    // length.
    EXPECT_FLOAT_EQ(PolyTools::PDistanceToSegmentSq({3, 4}, {{0, 0}, {0, 0}}), 25.0f);
    EXPECT_FLOAT_EQ(PolyTools::PDistanceToSegmentSq({1, 2}, {{0, 0}, {2, 0}}), 4.0f);
    // The nearest spot is clamped to the end (2, 0), so the result is 3 * 3 + 1 * 1 = 10. The
    // result is squared; PDistanceToPoint in the next check returns a plain distance, 5 for a
    // 3-4-5 triangle.
    EXPECT_FLOAT_EQ(PolyTools::PDistanceToSegmentSq({5, 1}, {{0, 0}, {2, 0}}), 10.0f);
    EXPECT_FLOAT_EQ(PolyTools::PDistanceToPoint({-3, 4}, {{0, 0}, {2, 0}}), 5.0f);
    Vector3 foot;
    double t = 0.0;
    // Here the segment comes first and the foot is not clamped to it. t is the distance from the
    // first end in world units, 6 - 1 = 5, and not the fraction 2.5 of the segment's length.
    EXPECT_FLOAT_EQ(PolyTools::PDistanceToSegmentSq3d({{1, 0, 0}, {3, 0, 0}}, {6, 2, 0}, foot, t),
                    4.0f);
    EXPECT_EQ(foot, Vector3(6, 0, 0));  // on the line beyond the segment
    EXPECT_DOUBLE_EQ(t, 5.0);
}

TEST(PolyToolsTest, SegmentsAndLinesMeet) {
    // Touching counts as meeting: the second segment only starts on the first.
    EXPECT_TRUE(PolyTools::FasterLineSegmentIntersection({0, 0}, {2, 0}, {1, 0}, {1, 1}));
    EXPECT_FALSE(PolyTools::FasterLineSegmentIntersection({0, 0}, {2, 0}, {0, 1}, {2, 1}));
    EXPECT_TRUE(PolyTools::FasterLineSegmentIntersection({0, 0}, {2, 2}, {0, 2}, {2, 0}));
    // The lines through these segments cross at (1.5, 1.5), beyond both. The line test below
    // accepts the same points and returns that crossing.
    EXPECT_FALSE(PolyTools::FasterLineSegmentIntersection({0, 0}, {1, 1}, {3, 0}, {2, 1}));
    std::optional<Vector2> at;
    EXPECT_TRUE(PolyTools::FasterLineIntersection({{0, 0}, {1, 1}}, {{3, 0}, {2, 1}}, at));
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(*at, Vector2(1.5f, 1.5f));
    EXPECT_FALSE(PolyTools::FasterLineIntersection({{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, at));
    // `at` still held the earlier crossing, so parallel lines must clear it.
    EXPECT_FALSE(at.has_value());
    const Points square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    EXPECT_TRUE(PolyTools::IsCuttingPoly(Points{{1, -1}, {1, 1}}, square));
    // The closing edge (0,2)-(0,0) is not part of the test.
    EXPECT_FALSE(PolyTools::IsCuttingPoly(Points{{-1, 1}, {-0.5f, 1}, {0.5f, 1}}, square));
    // The last index wraps to the first point, so unlike IsCuttingPoly this does reach the closing
    // edge. Index 4 is already out of range.
    EXPECT_EQ(PolyTools::GetSegment(square, 3), (PolyTools::Segment3{{0, 2, 0}, {0, 0, 0}}));
    EXPECT_THROW(PolyTools::GetSegment(square, 4), std::out_of_range);
}

TEST(PolyToolsTest, ContainmentWorksForPolygonsOfAnySizeAndThroughVertices) {
    struct Case {
        const char* name;
        Points polygon;
        Vector2 point;
        bool inside;
    };
    const Points square = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // A test ray ending at a fixed far x would stop inside this polygon and miscount, hence the
    // width of 400000.
    const Points huge = {{0, 0}, {400000, 0}, {400000, 10}, {0, 10}};
    // A ray along y = 0 meets vertices where two edges join. Each vertex must count once: from (0,
    // 0) that gives one crossing, inside; from (-2, 0) two, outside.
    const Points diamond = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    const Points notch = {{0, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}};
    const std::vector<Case> cases = {
        {"inside the square", square, {1, 1}, true},
        {"right of the square", square, {3, 1}, false},
        {"left of a far-reaching polygon", huge, {-5, 5}, false},
        {"beyond x = 100000 inside", huge, {250000, 5}, true},
        {"ray through a vertex", diamond, {0, 0}, true},
        {"ray through a vertex, outside", diamond, {-2, 0}, false},
        {"in the notch", notch, {2, 3}, false},
        {"below the notch", notch, {2, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PolyTools::CheckContainment(c.polygon, c.point), c.inside);
        std::vector<Vector3> raised;
        for (const Vector2 p : c.polygon) {
            raised.emplace_back(p.x, p.y, 7.0f);
        }
        // The z values 7 and -3 differ on purpose: the 3D overload tests x and y only.
        EXPECT_EQ(PolyTools::CheckContainment(raised, Vector3(c.point.x, c.point.y, -3.0f)),
                  c.inside);
    }
}

TEST(PolyToolsTest, CollinearityMeanAndScaling) {
    EXPECT_TRUE(PolyTools::IsCollinear({0, 0}, {1, 1}, {3, 3}));
    // The cross product here is only 0.001, so the tolerance has to be smaller than that.
    EXPECT_FALSE(PolyTools::IsCollinear({0, 0}, {1, 1}, {3, 3.001f}));
    Points points = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    EXPECT_EQ(PolyTools::CalculateCenteroid(points), Vector2(2, 1));
    // Scaling is about the mean point (2, 1), which stays put. For the first corner x is 2 + (0 -
    // 2) * 0.5 = 1 and y is 1 + (0 - 1) * 2 = -1.
    PolyTools::NonUniformScale(points, 0.5f, 2.0f);
    EXPECT_EQ(points, (Points{{1, -1}, {3, -1}, {3, 3}, {1, 3}}));
    PolyTools::UniformScale(points, 2.0f);
    EXPECT_EQ(points.front(), Vector2(0, -3));
    // An empty list has no mean, so it throws instead of dividing by zero.
    EXPECT_THROW(PolyTools::CalculateCenteroid(Points{}), std::invalid_argument);
}

TEST(PolyToolsTest, ConvexHullsRunClockwiseFromTheLowestX) {
    struct Case {
        const char* name;
        Points points;
        bool orthogonal;
        Points hull;
    };
    // Points inside the hull or between collinear ends are dropped, and a single point gives an
    // empty hull. The staircase adds a corner between neighbouring hull points: going up from (0,
    // 0) to (1, 3) it moves across first, by (1, 0); going down to (2, 1) it drops first, by (1,
    // 1). No corner is added for the closing side.
    const std::vector<Case> cases = {
        {"square with a middle point",
         {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.5f, 0.5f}},
         false,
         {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        {"collinear", {{0, 0}, {1, 0}, {2, 0}}, false, {{0, 0}, {2, 0}}},
        {"triangle", {{0, 0}, {2, 1}, {1, 3}}, false, {{0, 0}, {1, 3}, {2, 1}}},
        {"staircase", {{0, 0}, {2, 1}, {1, 3}}, true, {{0, 0}, {1, 0}, {1, 3}, {1, 1}, {2, 1}}},
        {"single point", {{4, 4}}, false, {}},
        {"two points", {{3, 1}, {1, 1}}, false, {{1, 1}, {3, 1}}},
        {"none", {}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PolyTools::ComputeConvexHull(std::span<const Vector2>(c.points), c.orthogonal),
                  c.hull);
        std::vector<Vector3> raised;
        for (const Vector2 p : c.points) {
            raised.emplace_back(p.x, p.y, 1.0f);
        }
        EXPECT_EQ(PolyTools::ComputeConvexHullS(raised, c.orthogonal), c.hull);
    }
    Points list = {{2, 0}, {0, 0}, {1, 1}};
    PolyTools::ComputeConvexHull(list, false);
    EXPECT_EQ(list, (Points{{0, 0}, {1, 1}, {2, 0}}));  // the list overload sorts its argument
}

TEST(TriangleTest, ContainsPointByParityAndByVertex) {
    const Vertex a({0, 0}, 0), b({4, 0}, 1), c({0, 4}, 2);
    const Triangle triangle(a, b, c);
    EXPECT_TRUE(triangle.ContainsPoint(Vertex({1, 1}, 5)));
    EXPECT_FALSE(triangle.ContainsPoint(Vertex({3, 3}, 5)));
    // A corner lies on the edges, where crossing parity is unreliable, so a vertex matching one of
    // the triangle's own counts as contained.
    EXPECT_TRUE(triangle.ContainsPoint(Vertex({4, 0}, 1)));
    EXPECT_EQ(Vertex({1.5f, 2}, 3).ToString(), "(1.5, 2) (3)");
    // 0.0f and -0.0f compare equal but differ in their bits, so the hash must treat them alike.
    EXPECT_EQ(Vertex({0.0f, 1}, 3).GetHashCode(), Vertex({-0.0f, 1}, 3).GetHashCode());
    EXPECT_NE(Vertex({0, 1}, 3).GetHashCode(), Vertex({0, 1}, 4).GetHashCode());
}

// Sum of the triangles' unsigned areas.
float CoveredArea(const Points& points, const std::vector<std::int32_t>& indices) {
    float sum = 0.0f;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector2 a = points[static_cast<std::size_t>(indices[i])];
        const Vector2 b = points[static_cast<std::size_t>(indices[i + 1])];
        const Vector2 c = points[static_cast<std::size_t>(indices[i + 2])];
        // The cross product is twice the signed area. Taking the absolute value per triangle stops
        // opposite windings from cancelling, so an overlap raises the sum and a gap lowers it.
        sum += std::fabs(PolyTools::Cross(b - a, c - a)) / 2.0f;
    }
    return sum;
}

TEST(TriangulatorTest, TrianglesCoverThePolygonExactly) {
    struct Case {
        const char* name;
        Points polygon;
        float area;
    };
    // Areas can be checked by hand: the hexagon is two trapezoids, 2 * (4 + 2) / 2 * 1.7 = 10.2,
    // and the arrow is a triangle of 8 less a dent of 2.
    const std::vector<Case> cases = {
        {"counter-clockwise square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4.0f},
        {"clockwise square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 4.0f},
        {"convex hexagon", {{2, 0}, {1, 1.7f}, {-1, 1.7f}, {-2, 0}, {-1, -1.7f}, {1, -1.7f}}, 10.2f},
        {"concave arrow", {{0, 0}, {4, 2}, {0, 4}, {1, 2}}, 6.0f},
        {"concave comb", {{0, 0}, {6, 0}, {6, 3}, {5, 3}, {5, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1},
                          {1, 1}, {1, 3}, {0, 3}}, 6.0f + 3 * 2.0f},
        {"collinear points on the edges",
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {1.5f, 2}, {0, 2}, {0, 1}}, 6.0f},
        {"concave with collinear points", {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {2, 2}, {0, 4}, {0, 2}},
         12.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Triangulator triangulator(c.polygon);
        // The sign of the area follows the winding, and the cases contain both directions.
        EXPECT_NEAR(std::fabs(triangulator.CalculateArea()), c.area, 1e-4f);
        const std::vector<std::int32_t> indices = triangulator.Process();
        EXPECT_EQ(indices.size() % 3, 0u);
        EXPECT_NEAR(CoveredArea(c.polygon, indices), c.area, 1e-4f);
        for (const std::int32_t index : indices) {
            EXPECT_GE(index, 0);
            EXPECT_LT(index, static_cast<std::int32_t>(c.polygon.size()));
        }
    }
    // Four corners need two triangles, so six indices.
    EXPECT_EQ(Triangulator(Points{{0, 0}, {0, 2}, {2, 2}, {2, 0}}).Process().size(), 6u);
    // Points on one line enclose no area, and two points form no polygon; both give an empty list
    // and no error.
    EXPECT_TRUE(Triangulator(Points{{0, 0}, {1, 1}, {2, 2}}).Process().empty());
    EXPECT_TRUE(Triangulator(Points{{0, 0}, {1, 1}}).Process().empty());
}

}  // namespace
}  // namespace korvel::Commons::Utility::Poly
