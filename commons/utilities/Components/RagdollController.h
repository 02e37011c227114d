// Switches a body between animated (kinematic bodies, colliders off) and ragdoll (colliders
// on, bodies driven by physics), and throws it with a velocity given to its hips.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace korvel::Commons::Utility {

class RagdollController final : public engine::Component {
public:
    bool isActiveOnAwake = false;

    // A controller made from code sets its hips and runs Setup again.
    void SetHips(engine::GameObject* value) { hips = value; }
    [[nodiscard]] engine::Rigidbody* Hips() const { return hipsBody.Get(); }

    void Awake() override { Setup(); }
    // Finds the hips' body and every body and collider of the object and its children, then
    // activates or deactivates as isActiveOnAwake says.
    void Setup();
    // Colliders on, then every body physics-driven.
    void Activate();
    // Every body kinematic, then colliders off.
    void Deactivate();
    // Forgets the hips and both lists.
    void Kill();
    void ApplyVelocity(const engine::Vector3& velocity);

    [[nodiscard]] std::size_t BodyCount() const { return rigidbodies.size(); }
    [[nodiscard]] std::size_t ColliderCount() const { return colliders.size(); }

private:
    engine::Handle<engine::GameObject> hips;
    engine::Handle<engine::Rigidbody> hipsBody;
    std::vector<engine::Handle<engine::Collider>> colliders;
    std::vector<engine::Handle<engine::Rigidbody>> rigidbodies;
};

}  // namespace korvel::Commons::Utility
