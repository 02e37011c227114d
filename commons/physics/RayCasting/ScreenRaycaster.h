// Every scene object under a screen position, in the order the physics reports them, into a
// buffer allocated once at Initialize and reused by each cast.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace korvel::Commons::Physics::RayCasting {

class ScreenRaycaster {
public:
    std::string name;
    int hitLayerMask = -1;
    float maxRayDistance = 0.0f;
    int maxHitCount = 0;

    ScreenRaycaster() = default;
    ScreenRaycaster(const ScreenRaycaster&) = delete;
    ScreenRaycaster& operator=(const ScreenRaycaster&) = delete;

    void Initialize();
    // The buffer itself (maxHitCount long, empty after the hits), or null when nothing was
    // hit. The next cast overwrites it.
    const std::vector<engine::Handle<engine::GameObject>>* Cast(const engine::Camera& camera,
                                                                engine::Vector3 screenPosition);
    void Clear();

    template <class V>
    void Fields(V& v) {
        v("hitLayerMask", hitLayerMask);
        v("maxRayDistance", maxRayDistance);
        v("maxHitCount", maxHitCount);
    }

private:
    std::vector<engine::Handle<engine::GameObject>> hitGos;
    std::vector<engine::RaycastHit> hitResults;
    bool initialized = false;
};

}  // namespace korvel::Commons::Physics::RayCasting
