// Pointer raycasts into the 3D physics scene.
#include "engine/input/PhysicsRaycaster.h"

#include "engine/core/Camera.h"
#include "engine/physics/Physics.h"

namespace engine {

// Looks into the 3D scene from the camera on this object: the pointer position becomes a ray, and
// its hits are appended to the caller's list in the order the query returns them. Point and normal
// come from the hit itself.
Camera* PhysicsRaycaster::eventCamera() const {
    return GetComponent<Camera>();
}

void PhysicsRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
    Camera* camera = eventCamera();
    if (camera == nullptr || !camera->isActiveAndEnabled()) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay({data.position.x, data.position.y, 0.0f});
    const float reach = camera->farClipPlane() - camera->nearClipPlane();
    int index = 0;
    // With the default event mask of -1 every bit is set, so the camera's culling mask alone
    // decides.
    for (const RaycastHit& hit :
         Physics::RaycastAll(ray, reach, eventMask_ & camera->cullingMask())) {
        RaycastResult result;
        result.gameObject = hit.gameObject();
        result.module = Handle<BaseRaycaster>(this);
        result.distance = hit.distance;
        result.index = index++;
        result.worldPosition = hit.point;
        result.worldNormal = hit.normal;
        result.screenPosition = data.position;
        results.push_back(std::move(result));
    }
}

}  // namespace engine
