// Polygon geometry.
#include "commons/pathfinding/PolyTools.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <stdexcept>

#include "commons/spline/SplineTools.h"
#include "engine/core/Transform.h"

namespace korvel::Commons::Utility::Poly {

using engine::Vector2;
using engine::Vector3;

float PolyTools::PDistanceToSegmentSq(Vector2 p, const Segment2& segment) {
    const Vector2 a = segment.first;
    const Vector2 d = segment.second - a;
    const float lengthSq = d.x * d.x + d.y * d.y;
    // t is the projection of p along the segment, 0 at its first end and 1 at its second. A
    // segment of zero length gets -1, which avoids the division and leaves the first end as
    // nearest.
    const float t = lengthSq == 0.0f ? -1.0f : ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / lengthSq;
    Vector2 nearest = a;
    if (t > 1.0f) {
        // For (0, 0) to (4, 0) and p = (6, 3), t is 24 / 16 = 1.5, so the second end is nearest
        // and the result is 4 + 9 = 13.
        nearest = segment.second;
    } else if (t >= 0.0f) {
        nearest = a + d * t;
    }
    const Vector2 gap = p - nearest;
    return gap.x * gap.x + gap.y * gap.y;
}

float PolyTools::PDistanceToPoint(Vector2 p, const Segment2& segment) {
    return std::sqrt(PDistanceToSegmentSq(p, segment));
}

float PolyTools::PDistanceToSegmentSq3d(const Segment3& segment, Vector3 p, Vector3& point,
                                        double& t) {
    return Spline::SplineTools::PDistanceToSegmentSq3d(segment, p, point, t);
}

PolyTools::Segment3 PolyTools::GetSegment(std::span<const Vector2> poly, int segmentIndex) {
    const auto n = static_cast<int>(poly.size());
    // An empty polygon has no valid index, so it throws here before the modulo below could divide
    // by 0.
    if (segmentIndex < 0 || segmentIndex >= n) {
        throw std::out_of_range("This poly doesn't have that much segments");
    }
    const Vector2 a = poly[static_cast<std::size_t>(segmentIndex)];
    // The outline counts as closed: with 4 points, segment 3 runs from point 3 back to point 0.
    const Vector2 b = poly[static_cast<std::size_t>((segmentIndex + 1) % n)];
    return {Vector3(a.x, a.y, 0.0f), Vector3(b.x, b.y, 0.0f)};
}

bool PolyTools::IsCuttingPoly(std::span<const Vector2> cutVector, std::span<const Vector2> poly) {
    // Both spans are walked as open chains, with no edge from last point to first. Writing i + 1 <
    // size keeps an empty span from wrapping the unsigned size. Merely touching counts as a cut,
    // since the segment test includes end points.
    for (std::size_t i = 0; i + 1 < cutVector.size(); ++i) {
        for (std::size_t j = 0; j + 1 < poly.size(); ++j) {
            if (FasterLineSegmentIntersection(cutVector[i], cutVector[i + 1], poly[j],
                                              poly[j + 1])) {
                return true;
            }
        }
    }
    return false;
}

// Solves for the crossing as fractions alpha / den along p1-p2 and beta / den along p3-p4, and
// needs both within 0 to 1, ends included. The range is tested against den itself, so nothing is
// divided.
bool PolyTools::FasterLineSegmentIntersection(Vector2 p1, Vector2 p2, Vector2 p3, Vector2 p4) {
    const Vector2 u = p2 - p1;
    const Vector2 v = p3 - p4;
    const Vector2 w = p1 - p3;
    const float den = u.y * v.x - u.x * v.y;
    // Parallel segments answer false, even when they lie on one line and overlap.
    if (den == 0.0f) {
        return false;
    }
    const float alpha = v.y * w.x - v.x * w.y;
    const float beta = u.x * w.y - u.y * w.x;
    if (den > 0.0f) {
        return alpha >= 0.0f && alpha <= den && beta >= 0.0f && beta <= den;
    }
    // A negative den turns the comparisons round. For (0, 0)-(2, 2) against (0, 2)-(2, 0), den is
    // -8 and alpha and beta are both -4, so they cross halfway along each.
    return alpha <= 0.0f && alpha >= den && beta <= 0.0f && beta >= den;
}

// Treats both segments as endless lines, so the point may lie outside either: (0, 0)-(1, 1) and
// (0, 4)-(1, 3) meet at (2, 2). Parallel lines, or a segment of zero length, clear output and
// return false.
bool PolyTools::FasterLineIntersection(const Segment2& s1, const Segment2& s2,
                                       std::optional<Vector2>& output) {
    const double x1 = s1.first.x, y1 = s1.first.y, x2 = s1.second.x, y2 = s1.second.y;
    const double x3 = s2.first.x, y3 = s2.first.y, x4 = s2.second.x, y4 = s2.second.y;
    const double den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    if (den == 0.0) {
        output.reset();
        return false;
    }
    const double d1 = Det(x1, y1, x2, y2);
    const double d2 = Det(x3, y3, x4, y4);
    output = Vector2(static_cast<float>((d1 * (x3 - x4) - d2 * (x1 - x2)) / den),
                     static_cast<float>((d1 * (y3 - y4) - d2 * (y1 - y2)) / den));
    return true;
}

bool PolyTools::CheckContainment(std::span<const Vector2> pointList, Vector2 p) {
    // A ray to the right of p, counted with half-open edge heights: no far end
    // to fall short of, and a ray through a vertex counts it once, not twice.
    bool inside = false;
    const std::size_t n = pointList.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vector2 a = pointList[i];
        const Vector2 b = pointList[(i + 1) % n];
        // Only an edge whose ends lie on different sides of p's height gets through, so horizontal
        // edges are skipped and the divisor below is never 0.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (static_cast<double>(b.x) - a.x) * (p.y - a.y) /
                                       (static_cast<double>(b.y) - a.y);
            // Strictly to the right, so in a unit square a point on the left edge counts as inside
            // and one on the right edge as outside.
            if (x > p.x) {
                inside = !inside;
            }
        }
    }
    return inside;
}

bool PolyTools::CheckContainment(std::span<const Vector3> pointList, Vector3 p) {
    std::vector<Vector2> flat;
    flat.reserve(pointList.size());
    for (const Vector3& point : pointList) {
        // Only x and y take part; z is dropped from the outline and from p, so height differences
        // don't matter.
        flat.push_back(point.xy());
    }
    return CheckContainment(flat, p.xy());
}

bool PolyTools::IsCollinear(Vector2 p1, Vector2 p2, Vector2 p3) {
    // Twice the signed area of the triangle, which is 0 when the points share a line.
    const float area = p3.x * (p1.y - p2.y) + p1.x * (p2.y - p3.y) + p2.x * (p3.y - p1.y);
    // The limit is the smallest positive float, so only an area of exactly 0 passes; there is no
    // tolerance for rounding.
    return std::fabs(area) < std::numeric_limits<float>::denorm_min();
}

// The mean of the vertices, not the centre of the area: a square from (0, 0) to (4, 4) gives (2,
// 2), but an extra vertex at (2, 0) moves it to (2, 1.6).
Vector2 PolyTools::CalculateCenteroid(std::span<const Vector2> polyPoints) {
    if (polyPoints.empty()) {
        throw std::invalid_argument("polyPoints: a polygon without points has no mean");
    }
    Vector2 sum;
    for (const Vector2& p : polyPoints) {
        sum = sum + p;
    }
    return sum / static_cast<float>(polyPoints.size());
}

void PolyTools::UniformScale(std::span<Vector2> polyPoints, float scaleFactor) {
    NonUniformScale(polyPoints, scaleFactor, scaleFactor);
}

void PolyTools::NonUniformScale(std::span<Vector2> polyPoints, float xScaleFactor,
                                float yScaleFactor) {
    // Taken once before the loop, since the points are overwritten in place and a later mean would
    // drift. An empty span throws here.
    const Vector2 m = CalculateCenteroid(polyPoints);
    for (Vector2& p : polyPoints) {
        p = Vector2(m.x + (p.x - m.x) * xScaleFactor, m.y + (p.y - m.y) * yScaleFactor);
    }
}

std::vector<Vector2> PolyTools::ComputeConvexHull(std::vector<Vector2>& points,
                                                  bool isOrthogonal) {
    // Reorders the caller's own vector by x, then y. The chains below depend on this order.
    std::sort(points.begin(), points.end(), [](Vector2 a, Vector2 b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    // One deque holds two chains, the lower growing at the back and the upper at the front, while
    // the points come in from right to left. After the second point, the newest one sits at both
    // ends.
    std::deque<Vector2> hull;
    int lower = 0;
    int upper = 0;
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        const Vector2 p = *it;
        // Drops end points that would make the chain bend inwards. Equality drops points on a
        // straight edge too, so only corners stay.
        while (lower >= 2 && Cross(hull.back() - hull[hull.size() - 2], p - hull.back()) >= 0.0f) {
            hull.pop_back();
            --lower;
        }
        hull.push_back(p);
        ++lower;
        while (upper >= 2 && Cross(hull[0] - hull[1], p - hull[0]) <= 0.0f) {
            hull.pop_front();
            --upper;
        }
        // The very first point is already in the deque and serves both chains, so it isn't pushed
        // again.
        if (upper != 0) {
            hull.push_front(p);
        }
        ++upper;
    }
    if (!hull.empty()) {
        // The last point, the leftmost, closed both chains; one copy goes, and the result starts
        // with it.
        hull.pop_back();
    }
    std::vector<Vector2> result(hull.begin(), hull.end());
    if (isOrthogonal) {
        MakeOrthogonal(result);
    }
    return result;
}

std::vector<Vector2> PolyTools::ComputeConvexHull(std::span<const Vector2> points,
                                                  bool isOrthogonal) {
    // The overload called here sorts its argument, so it works on a copy and the caller's points
    // keep their order.
    std::vector<Vector2> copy(points.begin(), points.end());
    return ComputeConvexHull(copy, isOrthogonal);
}

std::vector<Vector2> PolyTools::ComputeConvexHull(std::span<const Vector3> points,
                                                  bool isOrthogonal) {
    std::vector<Vector2> flat;
    flat.reserve(points.size());
    for (const Vector3& p : points) {
        flat.push_back(p.xy());
    }
    return ComputeConvexHull(flat, isOrthogonal);
}

std::vector<Vector2> PolyTools::ComputeConvexHullS(std::span<const Vector3> points,
                                                   bool isOrthogonal) {
    return ComputeConvexHull(points, isOrthogonal);
}

void PolyTools::MakeOrthogonal(std::vector<Vector2>& hull) {
    if (hull.size() < 2) {
        return;
    }
    // Fixed before any corner is inserted, so added points don't shift the reference.
    const Vector2 m = CalculateCenteroid(hull);
    const auto distanceSq = [m](Vector2 p) { return (p - m).sqrMagnitude(); };
    // Runs backwards so that an insertion at b moves only pairs already handled. The size check
    // above keeps hull.size() - 1 from wrapping.
    for (std::size_t b = hull.size() - 1; b >= 1; --b) {
        const Vector2 pa = hull[b - 1];
        const Vector2 pb = hull[b];
        if (pa.x != pb.x && pa.y != pb.y) {
            const Vector2 first(pa.x, pb.y);
            const Vector2 second(pb.x, pa.y);
            // Of the two corners that turn a slanted edge into two axis-parallel ones, the one
            // nearer the mean wins, and a tie takes first. From (0, 3) to (1, 4) with mean (2, 2),
            // (1, 3) beats (0, 4), so the outline steps inwards.
            const Vector2 corner = distanceSq(second) < distanceSq(first) ? second : first;
            hull.insert(hull.begin() + static_cast<std::ptrdiff_t>(b), corner);
        }
    }
}

std::vector<Vector2> PolyTools::ProjectPointsToXformPlane(std::span<const Vector3> worldSpacePoints,
                                                          const engine::Transform& xform) {
    std::vector<Vector2> result;
    result.reserve(worldSpacePoints.size());
    for (const Vector3& p : worldSpacePoints) {
        const Vector3 q = xform.InverseTransformPoint(p);
        // Local y, the distance from the plane, is dropped, and local z becomes the 2D y.
        result.emplace_back(q.x, q.z);
    }
    return result;
}

Vector3 PolyTools::Reproject2DPointToXZ(Vector2 point2d, const engine::Transform& xform) {
    // Undoes ProjectPointsToXformPlane for the same transform, except that local y returns as 0:
    // local (3, 5, 7) becomes (3, 7) and comes back as local (3, 0, 7).
    return xform.TransformPoint(Vector3(point2d.x, 0.0f, point2d.y));
}

}  // namespace korvel::Commons::Utility::Poly
