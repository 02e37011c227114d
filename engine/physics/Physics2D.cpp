// 2D casts and point tests.
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/HitOrder.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeQueries.h"

namespace engine {

namespace {

// Answers 2D queries from the world's list of 2D colliders, skipping those outside the layer mask.
// Circle casts share one loop that turns each shape hit into a RaycastHit2D and passes it to a
// sink, which either inserts it into a fixed buffer or appends it to a vector sorted at the end.
// The ray intersection query has its own loop, since it takes a 3D ray and needs the z of each
// collider. Ranking uses this distance and registration pair through HitOrder.
auto KeyOf(const RaycastHit2D& hit) {
    const Collider2D* c = hit.collider.Get();
    return std::pair{hit.distance, c != nullptr ? c->registrationOrder() : 0};
}

bool InMask(const Collider2D& collider, int layerMask) {
    return LayerMask(layerMask).Contains(collider.layer());
}

template <class Sink>
void Cast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
          Sink&& sink) {
    // With a unit direction the hit distance is a world length, whatever length the caller passed,
    // and the centroid below can be computed from it.
    const Vector2 dir = direction.normalized();
    for (Collider2D* collider : PhysicsWorld::Get().colliders2D()) {
        if (!InMask(*collider, layerMask)) {
            continue;
        }
        auto hit = ShapeQueries::CircleCast(collider->WorldBox(), origin, radius, dir, distance);
        if (!hit) {
            continue;
        }
        RaycastHit2D result;
        result.collider = collider;
        result.point = hit->point;
        result.normal = hit->normal;
        result.distance = hit->distance;
        // Where the circle's centre is at the moment of contact, as opposed to the contact point:
        // from (1, 0) along (1, 0) at distance 3 it is (4, 0).
        result.centroid = origin + dir * hit->distance;
        // The share of the requested distance that was travelled, such as 3 of 12 giving 0.25. A
        // zero distance would divide by zero and an infinite one has no meaningful share, so both
        // report 0.
        result.fraction =
            distance > 0.0f && distance != Physics2D::kInfinity ? hit->distance / distance : 0.0f;
        sink(std::move(result));
    }
}

}  // namespace

GameObject* RaycastHit2D::gameObject() const {
    Collider2D* c = collider.Get();
    return c != nullptr ? &c->gameObject() : nullptr;
}

Transform* RaycastHit2D::transform() const {
    Collider2D* c = collider.Get();
    return c != nullptr ? &c->transform() : nullptr;
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                   int layerMask) {
    // Stays a default hit when nothing is struck, so callers tell a miss by the absence of a
    // collider.
    RaycastHit2D best;
    CircleCastNonAlloc(origin, radius, direction, std::span<RaycastHit2D>(&best, 1), distance,
                       layerMask);
    return best;
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                   float distance, int layerMask) {
    std::vector<RaycastHit2D> hits;
    Cast(origin, radius, direction, distance, layerMask,
         [&hits](RaycastHit2D hit) { hits.push_back(std::move(hit)); });
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        const auto [da, oa] = KeyOf(a);
        const auto [db, ob] = KeyOf(b);
        return HitOrder::Before(da, oa, db, ob);
    });
    return hits;
}

int Physics2D::CircleCastNonAlloc(Vector2 origin, float radius, Vector2 direction,
                                  std::span<RaycastHit2D> results, float distance, int layerMask) {
    std::size_t count = 0;
    Cast(origin, radius, direction, distance, layerMask, [&](RaycastHit2D hit) {
        count = HitOrder::Insert(results, count, std::move(hit), KeyOf);
    });
    return static_cast<int>(count);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // Register appends to this list, so the first match is also the earliest enabled one.
    for (Collider2D* collider : PhysicsWorld::Get().colliders2D()) {
        if (InMask(*collider, layerMask) && collider->WorldBox().Contains(point)) {
            return collider;
        }
    }
    return nullptr;
}

std::vector<RaycastHit2D> Physics2D::GetRayIntersectionAll(const Ray& ray, float distance,
                                                           int layerMask) {
    std::vector<RaycastHit2D> hits;
    for (Collider2D* collider : PhysicsWorld::Get().colliders2D()) {
        if (!InMask(*collider, layerMask)) {
            continue;
        }
        // Each collider is tested in the plane at its own z, so overlapping rectangles at
        // different depths get different distances along the ray.
        auto hit = ShapeQueries::RayThroughRectangle(collider->WorldBox(), collider->WorldZ(),
                                                     ray.origin, ray.direction, distance);
        if (!hit) {
            continue;
        }
        RaycastHit2D result;
        result.collider = collider;
        result.point = {hit->point.x, hit->point.y};
        // The ray crosses the rectangle's plane, so no edge is struck that could give a 2D normal.
        result.normal = {0.0f, 0.0f};
        result.centroid = result.point;
        result.distance = hit->distance;
        result.fraction =
            distance > 0.0f && distance != kInfinity ? hit->distance / distance : 0.0f;
        hits.push_back(std::move(result));
    }
    // Sorting is needed because the loop finds colliders in registration order, which says nothing
    // about their depth.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        const auto [da, oa] = KeyOf(a);
        const auto [db, ob] = KeyOf(b);
        return HitOrder::Before(da, oa, db, ob);
    });
    return hits;
}

}  // namespace engine
