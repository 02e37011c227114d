// 3D ray casts, sphere casts and overlaps.
#include "engine/physics/Physics.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/HitOrder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

namespace {

// Answers 3D queries by walking all registered colliders, dropping those outside the layer mask
// and testing the world shape of the rest. Casts share one loop that hands each hit to a sink:
// either CastInto, which keeps the nearest hits in a fixed buffer, or a growing vector that
// RaycastAll sorts afterwards. Both rank hits by this distance and registration pair through
// HitOrder. Overlap tests have no distance and follow the world's list order. Every query needs a
// running engine, because PhysicsWorld::Get throws without one.
auto KeyOf(const RaycastHit& hit) {
    const Collider* c = hit.collider.Get();
    return std::pair{hit.distance, c != nullptr ? c->registrationOrder() : 0};
}

bool InMask(const Collider& collider, int layerMask) {
    return LayerMask(layerMask).Contains(collider.layer());
}

// radius < 0: a ray; otherwise a sphere of that radius.
template <class Sink>
void Cast(const Ray& ray, float radius, float maxDistance, int layerMask, Sink&& sink) {
    for (Collider* collider : PhysicsWorld::Get().colliders()) {
        // Filtering comes first so that no world shape is built for a collider the mask excludes.
        if (!InMask(*collider, layerMask)) {
            continue;
        }
        const ColliderShape shape = collider->WorldShape();
        std::optional<ShapeHit> hit = std::visit(
            [&](const auto& s) {
                // Only a negative radius selects the ray test. A radius of 0 is still a sphere
                // cast, which treats a start inside a collider differently from a ray.
                return radius < 0.0f
                           ? ShapeQueries::Raycast(s, ray.origin, ray.direction, maxDistance)
                           : ShapeQueries::SphereCast(s, ray.origin, radius, ray.direction,
                                                      maxDistance);
            },
            shape);
        if (hit) {
            sink(RaycastHit{collider, hit->point, hit->normal, hit->distance});
        }
    }
}

int CastInto(const Ray& ray, float radius, std::span<RaycastHit> results, float maxDistance,
             int layerMask) {
    // Only the first count entries belong to this query; entries of the buffer beyond them keep
    // what they held before.
    std::size_t count = 0;
    Cast(ray, radius, maxDistance, layerMask,
         [&](RaycastHit hit) { count = HitOrder::Insert(results, count, std::move(hit), KeyOf); });
    return static_cast<int>(count);
}

bool Touches(const ColliderShape& shape, const Sphere& sphere) {
    return std::visit([&](const auto& s) { return ShapeQueries::Overlap(s, sphere); }, shape);
}

}  // namespace

// Null when the handle yields no collider, so callers must check it even on a stored hit.
GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.Get();
    return c != nullptr ? &c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider.Get();
    return c != nullptr ? &c->transform() : nullptr;
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                      int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    // Cleared first, so a miss does not leave the caller with the result of an earlier query.
    hit = RaycastHit{};
    // With a buffer of one, each hit that ranks earlier pushes out the current one, which leaves
    // the nearest.
    return CastInto(ray, -1.0f, std::span<RaycastHit>(&hit, 1), maxDistance, layerMask) > 0;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    Cast(ray, -1.0f, maxDistance, layerMask,
         [&hits](RaycastHit hit) { hits.push_back(std::move(hit)); });
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        const auto [da, oa] = KeyOf(a);
        const auto [db, ob] = KeyOf(b);
        return HitOrder::Before(da, oa, db, ob);
    });
    return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int layerMask) {
    return CastInto(ray, -1.0f, results, maxDistance, layerMask);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance,
                         int layerMask) {
    hit = RaycastHit{};
    // Clamping keeps a negative radius from being taken for the ray marker in Cast; -2 becomes a
    // sphere of radius 0.
    return CastInto(ray, std::max(radius, 0.0f), std::span<RaycastHit>(&hit, 1), maxDistance,
                    layerMask) > 0;
}

int Physics::SphereCastNonAlloc(const Ray& ray, float radius, std::span<RaycastHit> results,
                                float maxDistance, int layerMask) {
    return CastInto(ray, std::max(radius, 0.0f), results, maxDistance, layerMask);
}

int Physics::OverlapSphereNonAlloc(Vector3 position, float radius,
                                   std::span<Handle<Collider>> results, int layerMask) {
    const Sphere sphere{position, std::max(radius, 0.0f)};
    std::size_t count = 0;
    for (Collider* collider : PhysicsWorld::Get().colliders()) {
        // Stops once the buffer is full, so surplus colliders are left out by registration order
        // and not by distance. An empty buffer gives 0.
        if (count >= results.size()) {
            break;
        }
        if (InMask(*collider, layerMask) && Touches(collider->WorldShape(), sphere)) {
            results[count++] = collider;
        }
    }
    return static_cast<int>(count);
}

// Returns at the first touching collider, so no order or count is worked out.
bool Physics::CheckSphere(Vector3 position, float radius, int layerMask) {
    const Sphere sphere{position, std::max(radius, 0.0f)};
    for (Collider* collider : PhysicsWorld::Get().colliders()) {
        if (InMask(*collider, layerMask) && Touches(collider->WorldShape(), sphere)) {
            return true;
        }
    }
    return false;
}

}  // namespace engine
