// Ray casting everything under a screen position.
#include "commons/physics/RayCasting/ScreenRaycaster.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/physics/Physics.h"

namespace korvel::Commons::Physics::RayCasting {

// Collects the objects hit by a ray through a screen position into two buffers of equal length
// that are reused between casts. Initialize sizes both, and Cast fills the raw hits first and then
// copies their objects across index by index, so the two must stay the same size.
void ScreenRaycaster::Initialize() {
    if (initialized) {
        engine::Debug::LogWarning("ScreenRaycaster (with asset name " + name +
                                  ") has already been initialized. Make sure that the recurrent "
                                  "call to Initialize() is intentional");
    }
    const auto size = static_cast<std::size_t>(std::max(maxHitCount, 0));
    hitGos.assign(size, nullptr);
    hitResults.assign(size, {});
    initialized = true;
}

const std::vector<engine::Handle<engine::GameObject>>* ScreenRaycaster::Cast(
    const engine::Camera& camera, engine::Vector3 screenPosition) {
    // Old handles are wiped first. If the last cast hit five objects and this one hits two, slots
    // 2 to 4 would otherwise still hold the earlier objects.
    std::fill(hitGos.begin(), hitGos.end(), nullptr);
    // The z of the screen position is dropped, so the caller's depth has no effect on the ray.
    const engine::Ray ray = camera.ScreenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
    const int count =
        engine::Physics::RaycastNonAlloc(ray, hitResults, maxRayDistance, hitLayerMask);
    if (count == 0)
        return nullptr;
    for (int i = 0; i < count; ++i) {
        hitGos[static_cast<std::size_t>(i)] = hitResults[static_cast<std::size_t>(i)].gameObject();
    }
    // The caller gets a pointer to the member, so it must not outlive this object, and Clear
    // empties what it shows.
    return &hitGos;
}

void ScreenRaycaster::Clear() {
    std::fill(hitGos.begin(), hitGos.end(), nullptr);
    std::fill(hitResults.begin(), hitResults.end(), engine::RaycastHit{});
}

}  // namespace korvel::Commons::Physics::RayCasting
