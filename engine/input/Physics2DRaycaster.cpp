// Pointer raycasts into the 2D physics scene.
#include "engine/input/Physics2DRaycaster.h"

#include "engine/core/Camera.h"
#include "engine/physics/Physics2D.h"

namespace engine {

// Casts a ray from the pointer's screen position through the camera on the same object and appends
// one result per 2D hit. The caller's list is not cleared, so results already in it stay. Without
// an active, enabled camera nothing is added.
Camera* Physics2DRaycaster::eventCamera() const {
    return GetComponent<Camera>();
}

void Physics2DRaycaster::Raycast(const PointerEventData& data,
                                 std::vector<RaycastResult>& results) {
    Camera* camera = eventCamera();
    if (camera == nullptr || !camera->isActiveAndEnabled()) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay({data.position.x, data.position.y, 0.0f});
    const float reach = camera->farClipPlane() - camera->nearClipPlane();
    int index = 0;
    for (const RaycastHit2D& hit :
         Physics2D::GetRayIntersectionAll(ray, reach, eventMask_ & camera->cullingMask())) {
        RaycastResult result;
        result.gameObject = hit.gameObject();
        result.module = Handle<BaseRaycaster>(this);
        result.distance = hit.distance;
        // Restarts at 0 on each call and follows the order of the query's hits.
        result.index = index++;
        result.worldPosition = ray.GetPoint(hit.distance);
        // Points back along the ray, whatever the collider's shape.
        result.worldNormal = -ray.direction;
        result.screenPosition = data.position;
        results.push_back(std::move(result));
    }
}

}  // namespace engine
