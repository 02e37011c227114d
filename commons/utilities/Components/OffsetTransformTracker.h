// Follows another transform each frame at a fixed world offset.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Utility {

// Each Update sets this object's position to the target's plus worldOffset; rotation and scale are
// left alone. SetToTrack chooses the target, and Awake must have run first, as it stores the
// object's own transform.
class OffsetTransformTracker final : public engine::Component {
public:
    engine::Vector3 worldOffset;

    void SetToTrack(engine::Transform* target) { toTrack = target; }
    void Awake() override { xform = &transform(); }
    void Update() override {
        engine::Transform* target = toTrack.Get();
        engine::Transform* self = xform.Get();
        // Without a target the object stays where it last was.
        if (target == nullptr || self == nullptr)
            return;
        const engine::Vector3 at = target->position();
        self->SetPosition({at.x + worldOffset.x, at.y + worldOffset.y, at.z + worldOffset.z});
    }

private:
    engine::Handle<engine::Transform> toTrack;
    engine::Handle<engine::Transform> xform;
};

}  // namespace korvel::Commons::Utility
