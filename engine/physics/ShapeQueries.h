// Casts and overlap tests against single shapes. Casts report where a moving
// point, circle or sphere first touches the shape; a cast that starts
// touching reports distance 0 at the shape's point nearest to its origin (a
// ray that starts inside a shape does not report it).
#pragma once

#include <optional>

#include "engine/physics/PhysicsShapes.h"

namespace engine {

struct ShapeHit2D {
    float distance = 0.0f;
    Vector2 point;   // on the shape's outline (or inside it at distance 0)
    Vector2 normal;  // pointing from the shape toward the caster
};

struct ShapeHit {
    float distance = 0.0f;
    Vector3 point;
    Vector3 normal;
};

class ShapeQueries {
public:
    // direction: a unit vector, or zero for a test at the origin only.
    static std::optional<ShapeHit2D> CircleCast(const OrientedBox2D& box, Vector2 origin,
                                                float radius, Vector2 direction, float maxDistance);

    static std::optional<ShapeHit> Raycast(const OrientedBox& box, Vector3 origin,
                                           Vector3 direction, float maxDistance);
    static std::optional<ShapeHit> Raycast(const Sphere& sphere, Vector3 origin, Vector3 direction,
                                           float maxDistance);
    static std::optional<ShapeHit> SphereCast(const OrientedBox& box, Vector3 origin, float radius,
                                              Vector3 direction, float maxDistance);
    static std::optional<ShapeHit> SphereCast(const Sphere& sphere, Vector3 origin, float radius,
                                              Vector3 direction, float maxDistance);

    // The point where a ray meets the plane z = box.z of a rectangle lying
    // in the XY plane at that depth, when it lands inside the rectangle.
    static std::optional<ShapeHit> RayThroughRectangle(const OrientedBox2D& box, float z,
                                                       Vector3 origin, Vector3 direction,
                                                       float maxDistance);

    static bool Overlap(const Sphere& a, const Sphere& b);
    static bool Overlap(const OrientedBox& box, const Sphere& sphere);
    static bool Overlap(const OrientedBox& a, const OrientedBox& b);
};

}  // namespace engine
