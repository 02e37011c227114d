// A body that physics may drive: kinematic (moved only by its transform) or not, with a
// velocity. The engine does not integrate dynamics; bodies keep what they are told, which is
// all the ragdoll switch of the foundation needs.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

class Rigidbody final : public Component {
public:
    [[nodiscard]] bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool value) { isKinematic_ = value; }
    [[nodiscard]] Vector3 velocity() const { return velocity_; }
    void SetVelocity(Vector3 value) { velocity_ = value; }

private:
    bool isKinematic_ = false;
    Vector3 velocity_;
};

}  // namespace engine
