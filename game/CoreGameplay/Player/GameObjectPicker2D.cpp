// 2D circle-cast picking under the pointer.
#include "game/CoreGameplay/Player/GameObjectPicker2D.h"

#include <algorithm>

#include "commons/physics/RayCasting/NearestHitToRay.h"
#include "engine/core/Debug.h"
#include "engine/physics/Physics2D.h"

namespace korvel::Plovets::CoreGameplay::Player {

// Finds the object under a screen point by sweeping a circle through the 2D scene along the
// camera's ray. Initialize must run before Pick, because it sizes the buffer the cast writes into.
// Pick returns nothing for no hit and the object itself for one hit, and leaves several hits to a
// nearest-to-ray comparison. Clear empties the buffer between uses.
void GameObjectPicker2D::Initialize() {
    if (initialized) {
        engine::Debug::LogWarning("GameObjectPicker (with asset name " + name +
                                  ") has already been initialized. Make sure that the recurrent "
                                  "call to Initialize() is intentional");
    }
    // The buffer's size is the limit on hits per cast. A negative maxHitCount is treated as 0
    // rather than turning into a huge unsigned size.
    hitResults.assign(static_cast<std::size_t>(std::max(maxHitCount, 0)), {});
    initialized = true;
}

engine::GameObject* GameObjectPicker2D::Pick(const engine::Camera& camera,
                                             engine::Vector3 screenPosition) {
    const engine::Ray ray = camera.ScreenPointToRay(screenPosition);
    // The cast is flat, so the z parts of the ray's origin and direction are dropped. Only the
    // first `count` entries belong to this cast; later ones may be left from an earlier one.
    const int count = engine::Physics2D::CircleCastNonAlloc({ray.origin.x, ray.origin.y}, radius,
                                                            {ray.direction.x, ray.direction.y},
                                                            hitResults, maxDistance, hitLayerMask);
    if (count == 0)
        return nullptr;
    if (count == 1)
        return hitResults[0].gameObject();
    return FindNearestHitToRay(ray, count);
}

engine::GameObject* GameObjectPicker2D::FindNearestHitToRay(const engine::Ray& ray,
                                                            int hitCount) const {
    // Keeps a caller's count from reaching past the end of the buffer.
    hitCount = std::min(hitCount, static_cast<int>(hitResults.size()));
    const int chosen =
        Commons::Physics::RayCasting::NearestHitToRay::Find(ray, hitCount, [this](int i) {
            // 2D hits carry no depth, so each point is placed on the z = 0 plane to be compared
            // with the 3D ray.
            const engine::Vector2 point = hitResults[static_cast<std::size_t>(i)].point;
            return engine::Vector3{point.x, point.y, 0.0f};
        });
    return chosen < 0 ? nullptr : hitResults[static_cast<std::size_t>(chosen)].gameObject();
}

// Entries are reset in place, so the buffer keeps its size and a later Pick needs no new
// Initialize.
void GameObjectPicker2D::Clear() {
    std::fill(hitResults.begin(), hitResults.end(), engine::RaycastHit2D{});
}

}  // namespace korvel::Plovets::CoreGameplay::Player
