// Camera projections.
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

// Maps points between the world and screen pixels, and picks cameras from the live objects. Both
// directions pass through the camera's local space, where z is the distance ahead, and scale by
// the view's height, with the width following from the aspect ratio. ScreenPointToRay builds on
// ScreenToWorldPoint. The screen size is asked of the running engine on each call, so results
// follow a resize.
Vector2 Camera::ScreenSize() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        return Vector2::zero();
    }
    return Vector2(static_cast<float>(engine->platform().ScreenWidth()),
                   static_cast<float>(engine->platform().ScreenHeight()));
}

float Camera::aspect() const {
    const Vector2 screen = ScreenSize();
    return screen.y > 0.0f ? screen.x / screen.y : 1.0f;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2 screen = ScreenSize();
    const Vector3 local = transform().InverseTransformPoint(world);
    if (orthographic_) {
        const float height = orthographicSize_ * 2.0f;
        const float width = height * aspect();
        // With size 5 the view is 10 units high, so a local y of 2.5 gives 0.25 + 0.5, three
        // quarters of the way up the screen.
        return Vector3((local.x / width + 0.5f) * screen.x, (local.y / height + 0.5f) * screen.y,
                       local.z);
    }
    const float halfHeight = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    // Keeps the division finite for a point level with the camera; the returned z is still the
    // true one. Points behind keep a negative z and come out mirrored, so callers can tell them by
    // its sign.
    const float z = std::fabs(local.z) < 1e-6f ? 1e-6f : local.z;
    return Vector3((local.x / (z * halfHeight * aspect()) * 0.5f + 0.5f) * screen.x,
                   (local.y / (z * halfHeight) * 0.5f + 0.5f) * screen.y, local.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Vector2 screen = ScreenSize();
    // An empty screen counts as its centre, which avoids dividing by zero.
    const float nx = screen.x > 0.0f ? point.x / screen.x - 0.5f : 0.0f;
    const float ny = screen.y > 0.0f ? point.y / screen.y - 0.5f : 0.0f;
    if (orthographic_) {
        const float height = orthographicSize_ * 2.0f;
        return transform().TransformPoint(Vector3(nx * height * aspect(), ny * height, point.z));
    }
    const float halfHeight = std::tan(fieldOfView_ * Mathf::Deg2Rad * 0.5f);
    // At 60 degrees halfHeight is about 0.577, so the top edge (ny 0.5) at distance 10 lies about
    // 5.77 units up.
    return transform().TransformPoint(Vector3(nx * 2.0f * point.z * halfHeight * aspect(),
                                              ny * 2.0f * point.z * halfHeight, point.z));
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    if (orthographic_) {
        // Orthographic rays are parallel: each starts on the near plane under its pixel.
        const Vector3 origin = ScreenToWorldPoint(Vector3(point.x, point.y, near_));
        return Ray(origin, transform().forward());
    }
    const Vector3 origin = transform().position();
    // Any positive distance would give the same direction; 1 is simply convenient.
    const Vector3 through = ScreenToWorldPoint(Vector3(point.x, point.y, 1.0f));
    return Ray(origin, through - origin);
}

Camera* Camera::main() {
    for (Camera* camera : Object::FindObjectsOfType<Camera>()) {
        if (camera->enabled() && camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Object::FindObjectsOfType<Camera>()) {
        if (camera->enabled()) {
            cameras.push_back(camera);
        }
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return cameras;
}

}  // namespace engine
