// Keeps casting a ray forward from its object, `range` long towards its end marker, against
// one layer, and remembers whether and what it hit. The engine steps physics with the frame,
// so the ray is cast each frame.
#pragma once

#include <string_view>

#include "commons/utilities/LayerMask/LayerMaskPack.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Physics::RayCasting {

class DrawRayCastSegmentBase : public engine::Component {
public:
    float range = 1.0f;

    void SetRayEnd(engine::Transform* end) { rayEnd = end; }
    void Start() override;
    void Update() override;

    [[nodiscard]] bool Detected() const { return detected; }
    [[nodiscard]] float RayHitDistance() const { return rayHitDistance; }
    [[nodiscard]] engine::GameObject* ObjectInRange() const { return objectInRange.Get(); }
    [[nodiscard]] engine::Vector3 Forward() const { return forward; }
    [[nodiscard]] std::int32_t Mask() const { return maskPack.Value(); }

protected:
    explicit DrawRayCastSegmentBase(int layer) : layer(layer) {}

private:
    int layer;
    engine::Handle<engine::Transform> rayEnd;
    bool detected = false;
    float rayHitDistance = 0.0f;
    engine::Handle<engine::GameObject> objectInRange;
    engine::Vector3 forward;
    Utility::LayerMask::LayerMaskPack maskPack;
};

}  // namespace korvel::Commons::Physics::RayCasting
