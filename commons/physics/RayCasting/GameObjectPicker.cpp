// Sphere-cast picking under a screen position.
#include "commons/physics/RayCasting/GameObjectPicker.h"

#include <algorithm>

#include "commons/physics/RayCasting/NearestHitToRay.h"
#include "engine/core/Debug.h"
#include "engine/physics/Physics.h"

namespace korvel::Commons::Physics::RayCasting {

// Picks one object under a screen position by casting a sphere along the camera's ray and
// resolving several hits by distance to that ray. Initialize must run first, because it sizes the
// hit buffer that every later step shares. Pick fills the front of that buffer and passes the hit
// count to FindNearestHitToRay, which reads the same entries.
void GameObjectPicker::Initialize() {
    if (initialized) {
        engine::Debug::LogWarning("GameObjectPicker (with asset name " + name +
                                  ") has already been initialized. Make sure that the recurrent "
                                  "call to Initialize() is intentional");
    }
    // A negative maxHitCount becomes 0, since converting it straight to size_t would ask for an
    // enormous buffer.
    hitResults.assign(static_cast<std::size_t>(std::max(maxHitCount, 0)), {});
    initialized = true;
}

engine::GameObject* GameObjectPicker::Pick(const engine::Camera& camera,
                                           engine::Vector3 screenPosition) {
    const engine::Ray ray = camera.ScreenPointToRay(screenPosition);
    const int count =
        engine::Physics::SphereCastNonAlloc(ray, radius, hitResults, maxDistance, hitLayerMask);
    if (count == 0)
        return nullptr;
    // A lone hit wins outright, so the distance rule runs only for two or more.
    if (count == 1)
        return hitResults[0].gameObject();
    return FindNearestHitToRay(ray, count);
}

engine::GameObject* GameObjectPicker::FindNearestHitToRay(const engine::Ray& ray,
                                                          int hitCount) const {
    // The method is public, so a count larger than the buffer is cut down before it is used as an
    // index.
    hitCount = std::min(hitCount, static_cast<int>(hitResults.size()));
    // A later hit must beat the current choice on both measures. With a first hit 5 along and 1
    // off the ray, a second at 4 along and 2 off loses, because its squared offset 4 is not below
    // 1.
    const int chosen = NearestHitToRay::Find(
        ray, hitCount, [this](int i) { return hitResults[static_cast<std::size_t>(i)].point; });
    return chosen < 0 ? nullptr : hitResults[static_cast<std::size_t>(chosen)].gameObject();
}

void GameObjectPicker::Clear() {
    // The entries are blanked but the size stays, so picking can go on without another Initialize.
    std::fill(hitResults.begin(), hitResults.end(), engine::RaycastHit{});
}

}  // namespace korvel::Commons::Physics::RayCasting
