// Camera projections and point conversions.
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace engine {

// Finds the active cameras in the current world and converts points between world, viewport and
// screen space. Viewport space is the hub: the world and screen conversions are chained through
// it, and HalfExtentsAt supplies the view's size for both directions. Rays are built from the same
// conversions, so picking agrees with projection.
Camera* Camera::main() {
    // Asked many times a frame: read the live list in place.
    World* world = World::Current();
    Camera* found = nullptr;
    if (world != nullptr) {
        world->ForEachLive<Camera>([&found](Camera& camera) {
            // The walk does not stop at a match, so the null check is what keeps the first one.
            if (found == nullptr && camera.CompareTag(kMainCameraTag)) {
                found = &camera;
            }
        });
    }
    return found;
}

std::vector<Camera*> Camera::allCameras() {
    World* world = World::Current();
    return world != nullptr ? world->LiveComponents<Camera>() : std::vector<Camera*>{};
}

int Camera::pixelWidth() const {
    return std::max(Screen::width(), 1);
}

int Camera::pixelHeight() const {
    return std::max(Screen::height(), 1);
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    // An orthographic view has the same size at every distance. In perspective it grows linearly:
    // 60 degrees at distance 10 gives 10 * tan(30°), about 5.77, and a 16:9 screen makes the half
    // width about 10.26.
    const float halfHeight = orthographic_
                                 ? orthographicSize_
                                 : distance * std::tan(fieldOfView_ * Mathf::Deg2Rad / 2.0f);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Transform& t = transform();
    // Undoes the camera's position and rotation only; the transform's scale plays no part.
    const Vector3 view = Quaternion::Inverse(t.rotation()) * (world - t.position());
    const Vector2 half = HalfExtentsAt(view.z);
    // A perspective view has no extent at the eye's own depth, so the centre is returned instead
    // of dividing by 0.
    if (half.x == 0.0f || half.y == 0.0f) {
        return {0.5f, 0.5f, view.z};
    }
    // Maps -half..half to 0..1: with a half width of 10, a view.x of 5 gives 0.75. Behind a
    // perspective camera half is negative too, which mirrors x and y, so callers should check z
    // before using them.
    return {view.x / half.x * 0.5f + 0.5f, view.y / half.y * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // The caller's z picks the depth. In perspective a z of 0 makes both extents 0, so every
    // viewport point lands on the camera's position.
    const Vector2 half = HalfExtentsAt(viewport.z);
    const Vector3 view{(viewport.x * 2.0f - 1.0f) * half.x, (viewport.y * 2.0f - 1.0f) * half.y,
                       viewport.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()),
            screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()),
            viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 onNear = ViewportToWorldPoint({viewport.x, viewport.y, near_});
    if (orthographic_) {
        // Orthographic rays are parallel; only their origins differ across the screen.
        return Ray(onNear, transform().forward());
    }
    // The direction from a point one unit out, so a near plane at 0 still works.
    const Vector3 atOne = ViewportToWorldPoint({viewport.x, viewport.y, 1.0f});
    // Every perspective ray leads away from the eye, so the difference between a point in front
    // and the camera's position is its direction.
    return Ray(onNear, atOne - transform().position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
