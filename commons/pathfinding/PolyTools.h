// Two-dimensional geometry of polygons given as point arrays (closed from the
// last point back to the first unless said otherwise): distances to
// segments, segment and line intersection, point-in-polygon, mean and
// scaling, a monotone-chain convex hull with an optional staircase outline,
// and projection between a transform's local x-z plane and 2D. 3D points
// are read through their x and y unless said otherwise.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace korvel::Commons::Utility::Poly {

class PolyTools {
public:
    using Segment2 = std::pair<engine::Vector2, engine::Vector2>;
    using Segment3 = std::pair<engine::Vector3, engine::Vector3>;

    static float PDistanceToSegmentSq(engine::Vector2 p, const Segment2& segment);
    static float PDistanceToPoint(engine::Vector2 p, const Segment2& segment);
    // Squared distance to the infinite line through the segment; hands back
    // the foot point and t, the signed distance along the line from its first end.
    static float PDistanceToSegmentSq3d(const Segment3& segment, engine::Vector3 p,
                                        engine::Vector3& point, double& t);
    // Throws std::out_of_range for an index outside 0..n-1.
    static Segment3 GetSegment(std::span<const engine::Vector2> poly, int segmentIndex);
    static bool IsCuttingPoly(std::span<const engine::Vector2> cutVector,
                              std::span<const engine::Vector2> poly);
    static bool FasterLineSegmentIntersection(engine::Vector2 p1, engine::Vector2 p2,
                                              engine::Vector2 p3, engine::Vector2 p4);
    static bool FasterLineIntersection(const Segment2& s1, const Segment2& s2,
                                       std::optional<engine::Vector2>& output);
    static double Det(double a, double b, double c, double d) { return a * d - b * c; }
    static float Cross(engine::Vector2 a, engine::Vector2 b) { return a.x * b.y - a.y * b.x; }
    // Even-odd point-in-polygon, for polygons of any extent.
    static bool CheckContainment(std::span<const engine::Vector2> pointList,
                                 engine::Vector2 pointToCheck);
    static bool CheckContainment(std::span<const engine::Vector3> pointList,
                                 engine::Vector3 pointToCheck);
    static bool IsCollinear(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3);
    // The mean of the points. Throws std::invalid_argument for no points.
    static engine::Vector2 CalculateCenteroid(std::span<const engine::Vector2> polyPoints);
    static void UniformScale(std::span<engine::Vector2> polyPoints, float scaleFactor);
    static void NonUniformScale(std::span<engine::Vector2> polyPoints, float xScaleFactor,
                                float yScaleFactor);
    // Sorts its argument in place; the hull starts at the lowest-x point and
    // runs clockwise, collinear points dropped.
    static std::vector<engine::Vector2> ComputeConvexHull(std::vector<engine::Vector2>& points,
                                                          bool isOrthogonal);
    static std::vector<engine::Vector2> ComputeConvexHull(std::span<const engine::Vector2> points,
                                                          bool isOrthogonal);
    static std::vector<engine::Vector2> ComputeConvexHull(std::span<const engine::Vector3> points,
                                                          bool isOrthogonal);
    static std::vector<engine::Vector2> ComputeConvexHullS(std::span<const engine::Vector3> points,
                                                           bool isOrthogonal);
    static void MakeOrthogonal(std::vector<engine::Vector2>& hull);
    static std::vector<engine::Vector2> ProjectPointsToXformPlane(
        std::span<const engine::Vector3> worldSpacePoints, const engine::Transform& xform);
    static engine::Vector3 Reproject2DPointToXZ(engine::Vector2 point2d,
                                                const engine::Transform& xform);
};

}  // namespace korvel::Commons::Utility::Poly
