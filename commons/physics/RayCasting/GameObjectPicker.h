// Picks the one scene object under a screen position: casts a sphere along the camera's ray
// through it and, when several objects are hit, keeps the nearest to the ray. The hit buffer
// is allocated once at Initialize, so picking allocates nothing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace korvel::Commons::Physics::RayCasting {

class GameObjectPicker {
public:
    // The settings asset's name, for messages.
    std::string name;
    int hitLayerMask = -1;
    float radius = 0.0f;
    float maxDistance = 0.0f;
    int maxHitCount = 0;

    GameObjectPicker() = default;
    GameObjectPicker(const GameObjectPicker&) = delete;
    GameObjectPicker& operator=(const GameObjectPicker&) = delete;

    // Allocates the hit buffer of maxHitCount entries; a second call warns and replaces it.
    void Initialize();
    // The object under the screen position (its z is part of the ray's start); null when none.
    engine::GameObject* Pick(const engine::Camera& camera, engine::Vector3 screenPosition);
    engine::GameObject* FindNearestHitToRay(const engine::Ray& ray, int hitCount) const;
    void Clear();
    bool IsInitialized() const { return initialized; }

    template <class V>
    void Fields(V& v) {
        v("hitLayerMask", hitLayerMask);
        v("radius", radius);
        v("maxDistance", maxDistance);
        v("maxHitCount", maxHitCount);
    }

private:
    std::vector<engine::RaycastHit> hitResults;
    bool initialized = false;
};

}  // namespace korvel::Commons::Physics::RayCasting
