// The world-space shapes colliders reduce to for queries: an oriented
// rectangle in the XY plane, an oriented box and a sphere.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// Shapes in world space that answer containment and nearest-point questions. The boxes do so by
// moving the point into their own axes, comparing or clamping it against the half extents and, for
// nearest points, moving it back. This relies on axes that are unit length and at right angles,
// and on half extents that are not negative, since std::clamp needs its lower bound first.
struct OrientedBox2D {
    Vector2 center;
    Vector2 axisX{1.0f, 0.0f};  // unit axes
    Vector2 axisY{0.0f, 1.0f};
    Vector2 halfExtents;

    Vector2 ToLocal(Vector2 p) const {
        const Vector2 d = p - center;
        return {Vector2::Dot(d, axisX), Vector2::Dot(d, axisY)};
    }
    Vector2 ToWorld(Vector2 local) const { return center + axisX * local.x + axisY * local.y; }
    // Edges count as inside, so a box with zero extents still contains its own centre.
    bool Contains(Vector2 p) const {
        const Vector2 l = ToLocal(p);
        return std::fabs(l.x) <= halfExtents.x && std::fabs(l.y) <= halfExtents.y;
    }
    Vector2 ClosestPoint(Vector2 p) const {
        const Vector2 l = ToLocal(p);
        return ToWorld({std::clamp(l.x, -halfExtents.x, halfExtents.x),
                        std::clamp(l.y, -halfExtents.y, halfExtents.y)});
    }
};

struct OrientedBox {
    Vector3 center;
    std::array<Vector3, 3> axes{Vector3::right(), Vector3::up(), Vector3::forward()};  // unit
    Vector3 halfExtents;

    // Pairs with axes[i]; any index other than 0 or 1 gives z.
    float Half(int i) const {
        return i == 0 ? halfExtents.x : (i == 1 ? halfExtents.y : halfExtents.z);
    }
    Vector3 ToLocal(Vector3 p) const {
        const Vector3 d = p - center;
        return {Vector3::Dot(d, axes[0]), Vector3::Dot(d, axes[1]), Vector3::Dot(d, axes[2])};
    }
    Vector3 ToWorld(Vector3 l) const {
        return center + axes[0] * l.x + axes[1] * l.y + axes[2] * l.z;
    }
    bool Contains(Vector3 p) const {
        const Vector3 l = ToLocal(p);
        return std::fabs(l.x) <= halfExtents.x && std::fabs(l.y) <= halfExtents.y &&
               std::fabs(l.z) <= halfExtents.z;
    }
    Vector3 ClosestPoint(Vector3 p) const {
        const Vector3 l = ToLocal(p);
        return ToWorld({std::clamp(l.x, -halfExtents.x, halfExtents.x),
                        std::clamp(l.y, -halfExtents.y, halfExtents.y),
                        std::clamp(l.z, -halfExtents.z, halfExtents.z)});
    }
};

struct Sphere {
    Vector3 center;
    float radius = 0.0f;

    bool Contains(Vector3 p) const { return (p - center).sqrMagnitude() <= radius * radius; }
    Vector3 ClosestPoint(Vector3 p) const {
        const Vector3 d = p - center;
        const float len = d.magnitude();
        // Points inside or on the surface are their own nearest point. This also keeps a point at
        // the centre, where len is 0, from reaching the division.
        if (len <= radius) {
            return p;
        }
        // Shortens d to the radius: radius 2 and d = (5, 0, 0) scale by 0.4 to (2, 0, 0).
        return center + d * (radius / len);
    }
};

}  // namespace engine
