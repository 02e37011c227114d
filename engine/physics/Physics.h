// 3D physics queries over the enabled 3D colliders, triggers included.
// Results come nearest first; at the same distance the collider enabled
// earlier comes first. A ray that starts inside a collider does not report
// it; a sphere cast that starts touching one reports it at distance 0. The
// NonAlloc forms fill a caller's buffer with the nearest hits and return how
// many, without allocating.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    // Every layer but "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr int kAllLayers = -1;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit,
                        float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        int layerMask = kDefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              int layerMask = kDefaultRaycastLayers);
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results,
                               float maxDistance = kInfinity,
                               int layerMask = kDefaultRaycastLayers);

    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit,
                           float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers);
    static int SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                  float maxDistance = kInfinity,
                                  int layerMask = kDefaultRaycastLayers);

    // Colliders touching the sphere, earliest enabled first.
    static int OverlapSphereNonAlloc(Vector3 position, float radius,
                                     std::span<Handle<Collider>> results,
                                     int layerMask = kAllLayers);
    static bool CheckSphere(Vector3 position, float radius, int layerMask = kDefaultRaycastLayers);
};

}  // namespace engine
