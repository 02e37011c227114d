// Picks the one scene object under a screen position with a 2D circle cast along the camera's
// ray; of several hits it keeps the nearest to the ray, the first winning ties. The hit buffer
// is allocated once at Initialize. A settings value: a copy picks with the same settings.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit2D.h"

namespace korvel::Plovets::CoreGameplay::Player {

class GameObjectPicker2D {
public:
    std::string name = "GameObjectPicker2D";
    int hitLayerMask = -1;
    // World units.
    float radius = 0.1f;
    float maxDistance = 100.0f;
    int maxHitCount = 8;

    void Initialize();
    engine::GameObject* Pick(const engine::Camera& camera, engine::Vector3 screenPosition);
    engine::GameObject* FindNearestHitToRay(const engine::Ray& ray, int hitCount) const;
    void Clear();

    template <class V>
    void Fields(V& v) {
        v("hitLayerMask", hitLayerMask);
        v("radius", radius);
        v("maxDistance", maxDistance);
        v("maxHitCount", maxHitCount);
    }

private:
    std::vector<engine::RaycastHit2D> hitResults;
    bool initialized = false;
};

}  // namespace korvel::Plovets::CoreGameplay::Player
