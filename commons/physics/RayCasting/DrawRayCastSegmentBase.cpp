// Casting the forward ray.
#include "commons/physics/RayCasting/DrawRayCastSegmentBase.h"

#include <string>

#include "commons/utilities/Debug/DebugDraw.h"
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
#ifndef NDEBUG
    // The ray as a developer sees it: red while something is in range, green otherwise.
    if (end != nullptr) {
        const engine::Vector3 from = transform().position();
        Utility::Debug::DebugDraw::DrawLine(
            from, {from.x + forward.x * distance, from.y + forward.y * distance, from.z + forward.z * distance},
            detected ? engine::Color::red() : engine::Color::green(), 0.0f);
    }
#endif
}

}  // namespace korvel::Commons::Physics::RayCasting
