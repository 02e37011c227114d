// Casting the forward ray.
#include "commons/physics/RayCasting/DrawRayCastSegmentBase.h"

#include <string>

#include "engine/physics/Physics.h"

namespace korvel::Commons::Physics::RayCasting {

void DrawRayCastSegmentBase::Start() {
    // A pack that knows only this component's layer, by its number.
    const int wanted = layer;
    maskPack = Utility::LayerMask::LayerMaskPack(
        [wanted](std::string_view name) { return name == std::to_string(wanted) ? wanted : -1; });
    maskPack.SetLayerMask(std::to_string(layer), true);
}

void DrawRayCastSegmentBase::Update() {
    engine::Transform* end = rayEnd.Get();
    if (end != nullptr)
        end->SetLocalPosition({0.0f, 0.0f, range});
    forward = transform().forward();
    const float distance = end != nullptr ? end->localPosition().z : range;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(transform().position(), forward, hit, distance, maskPack.Value())) {
        rayHitDistance = hit.distance;
        objectInRange = hit.gameObject();
        detected = true;
    } else {
        detected = false;
    }
}

}  // namespace korvel::Commons::Physics::RayCasting
