// Picks the one scene object under a viewport position with a camera of its own: a sphere
// cast along the camera's ray, the nearest hit to the ray when several are found. Also finds
// where the camera's ray through a viewport position meets a plane.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"

namespace korvel::Commons::Utility::ObjectCasting {

class GameObjectPicker {
public:
    struct Settings {
        int hitLayerMask = -1;
        float radius = 0.0f;
        float maxDistance = 0.0f;
        int maxHitCount = 0;

        int HitLayerMask() const { return hitLayerMask; }
        float Radius() const { return radius; }
        float MaxDistance() const { return maxDistance; }
        int MaxHitCount() const { return maxHitCount; }

        template <class V>
        void Fields(V& v) {
            v("hitLayerMask", hitLayerMask);
            v("radius", radius);
            v("maxDistance", maxDistance);
            v("maxHitCount", maxHitCount);
        }
    };

    // The points p with dot(normal, p) + distance = 0.
    struct Plane {
        engine::Vector3 normal;
        float distance = 0.0f;
    };

    std::string name;
    Settings defaultSettings;

    GameObjectPicker() = default;
    GameObjectPicker(const GameObjectPicker&) = delete;
    GameObjectPicker& operator=(const GameObjectPicker&) = delete;

    // Uses `settings`, or the default settings without them; allocates the hit buffer. A
    // second call warns and replaces the buffer.
    void Initialize(const std::optional<Settings>& settings, engine::Camera* camera);
    // Without a camera, the one given at Initialize. Null when nothing is hit or there is no
    // camera.
    engine::GameObject* Pick(engine::Vector2 viewportPosition, engine::Camera* camera = nullptr);
    engine::GameObject* FindNearestHitToRay(const engine::Ray& ray, int hitCount) const;
    // Where the camera's ray meets the plane in front of the camera; none when the ray runs
    // along the plane, the plane lies behind, or there is no camera.
    std::optional<engine::Vector3> GetPlaneIntersection(engine::Vector2 viewportPosition,
                                                        const Plane& plane,
                                                        engine::Camera* camera = nullptr) const;
    void Clear();
    const Settings& CurrentSettings() const { return settings; }

    template <class V>
    void Fields(V& v) {
        v("defaultSettings", defaultSettings);
    }

private:
    std::optional<engine::Ray> RayThrough(engine::Vector2 viewportPosition,
                                          engine::Camera* camera) const;

    engine::Handle<engine::Camera> camera;
    std::vector<engine::RaycastHit> hitResults;
    bool initialized = false;
    Settings settings;
};

}  // namespace korvel::Commons::Utility::ObjectCasting
