// Viewport picking and plane intersection through a camera.
#include "commons/utilities/ObjectCasting/GameObjectPicker.h"

#include <algorithm>

#include "commons/physics/RayCasting/NearestHitToRay.h"
#include "engine/core/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"

namespace korvel::Commons::Utility::ObjectCasting {

// Turns a viewport position into a camera ray, then either casts a sphere along it or intersects
// it with a plane. Initialize must come before Pick, as it copies the settings and sizes the hit
// buffer that the cast is given. A single hit is returned directly, while several go through the
// nearest-hit search over the same buffer.
void GameObjectPicker::Initialize(const std::optional<Settings>& given, engine::Camera* cam) {
    if (initialized) {
        engine::Debug::LogWarning("GameObjectPicker (with asset name " + name +
                                  ") has already been initialized. Make sure that the recurrent "
                                  "call to Initialize() is intentional");
    }
    camera = cam;
    settings = given.value_or(defaultSettings);
    // A negative count would become a huge size in the cast, so it is raised to 0 first.
    hitResults.assign(static_cast<std::size_t>(std::max(settings.maxHitCount, 0)), {});
    initialized = true;
}

std::optional<engine::Ray> GameObjectPicker::RayThrough(engine::Vector2 viewportPosition,
                                                        engine::Camera* given) const {
    // A camera passed in wins over the stored one; the null test below covers both.
    engine::Camera* used = given != nullptr ? given : camera.Get();
    if (used == nullptr)
        return std::nullopt;
    const engine::Vector3 screen =
        used->ViewportToScreenPoint({viewportPosition.x, viewportPosition.y, 0.0f});
    return used->ScreenPointToRay({screen.x, screen.y, 0.0f});
}

engine::GameObject* GameObjectPicker::Pick(engine::Vector2 viewportPosition,
                                           engine::Camera* given) {
    const std::optional<engine::Ray> ray = RayThrough(viewportPosition, given);
    if (!ray)
        return nullptr;
    const int count = engine::Physics::SphereCastNonAlloc(
        *ray, settings.radius, hitResults, settings.maxDistance, settings.hitLayerMask);
    if (count == 0)
        return nullptr;
    if (count == 1)
        return hitResults[0].gameObject();
    return FindNearestHitToRay(*ray, count);
}

engine::GameObject* GameObjectPicker::FindNearestHitToRay(const engine::Ray& ray,
                                                          int hitCount) const {
    // The method is public, so the count is capped to keep the search within the buffer.
    hitCount = std::min(hitCount, static_cast<int>(hitResults.size()));
    const int chosen = Physics::RayCasting::NearestHitToRay::Find(
        ray, hitCount, [this](int i) { return hitResults[static_cast<std::size_t>(i)].point; });
    // A negative index means that the search chose no hit.
    return chosen < 0 ? nullptr : hitResults[static_cast<std::size_t>(chosen)].gameObject();
}

std::optional<engine::Vector3> GameObjectPicker::GetPlaneIntersection(
    engine::Vector2 viewportPosition, const Plane& plane, engine::Camera* given) const {
    const std::optional<engine::Ray> ray = RayThrough(viewportPosition, given);
    if (!ray)
        return std::nullopt;
    const float d = engine::Vector3::Dot(ray->direction, plane.normal);
    if (engine::Mathf::Approximately(d, 0.0f))
        return std::nullopt;
    // Puts origin + t * direction into the plane equation and solves for t. From (0, 5, 0)
    // straight down onto normal (0, 1, 0) with distance 0, d is -1 and t is -5 / -1 = 5.
    const float t = (-engine::Vector3::Dot(ray->origin, plane.normal) - plane.distance) / d;
    // Written as a negation so that a NaN is refused too; a plane through the ray's origin gives t
    // = 0 and no result.
    if (!(t > 0.0f))
        return std::nullopt;
    return ray->GetPoint(t);
}

// Empties the entries but keeps the buffer's size, so picking can go on without another
// Initialize.
void GameObjectPicker::Clear() {
    std::fill(hitResults.begin(), hitResults.end(), engine::RaycastHit{});
}

}  // namespace korvel::Commons::Utility::ObjectCasting
