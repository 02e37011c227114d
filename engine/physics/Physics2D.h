// 2D physics queries over the enabled 2D colliders, triggers included.
// Results come nearest first; at the same distance the collider enabled
// earlier comes first. A cast that starts touching a collider reports it at
// distance 0, at the collider's point nearest to the cast's origin. A zero
// direction makes a cast a test at the origin only.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Physics2D {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction,
                                   float distance = kInfinity,
                                   int layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance = kInfinity,
                                                   int layerMask = kDefaultRaycastLayers);
    // Fills `results` with the nearest hits, without allocating; returns how many.
    static int CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction,
                                  std::span<RaycastHit2D> results, float distance = kInfinity,
                                  int layerMask = kDefaultRaycastLayers);
    // The earliest enabled collider containing the point; null when none.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = kDefaultRaycastLayers);
    // Colliders a 3D ray passes through, each in its own z plane, nearest first.
    static std::vector<RaycastHit2D> GetRayIntersectionAll(const Ray& ray,
                                                           float distance = kInfinity,
                                                           int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
