// The ragdoll switch.
#include "commons/utilities/Components/RagdollController.h"

namespace korvel::Commons::Utility {

// Setup collects handles to the bodies and colliders; Activate and Deactivate then walk those
// lists, and ApplyVelocity acts on the hips' body alone. Both lists are emptied before they are
// filled, so Setup can run again without duplicates, and parts whose handle gives null are
// skipped.
void RagdollController::Setup() {
    engine::GameObject* hipsObject = hips.Get();
    hipsBody = hipsObject != nullptr ? hipsObject->GetComponent<engine::Rigidbody>() : nullptr;
    rigidbodies.clear();
    for (engine::Rigidbody* body : GetComponentsInChildren<engine::Rigidbody>(true))
        rigidbodies.emplace_back(body);
    colliders.clear();
    for (engine::Collider* collider : GetComponentsInChildren<engine::Collider>(true))
        colliders.emplace_back(collider);
    if (isActiveOnAwake) {
        Activate();
    } else {
        Deactivate();
    }
}

// Colliders come first so that no body is handed to physics while its colliders are still off.
void RagdollController::Activate() {
    for (const auto& collider : colliders) {
        if (engine::Collider* alive = collider.Get())
            alive->SetEnabled(true);
    }
    for (const auto& body : rigidbodies) {
        if (engine::Rigidbody* alive = body.Get())
            alive->SetIsKinematic(false);
    }
}

void RagdollController::Deactivate() {
    for (const auto& body : rigidbodies) {
        if (engine::Rigidbody* alive = body.Get())
            alive->SetIsKinematic(true);
    }
    for (const auto& collider : colliders) {
        if (engine::Collider* alive = collider.Get())
            alive->SetEnabled(false);
    }
}

// The hips object itself stays set, so a later Setup can collect everything again.
void RagdollController::Kill() {
    hipsBody = nullptr;
    colliders.clear();
    rigidbodies.clear();
}

void RagdollController::ApplyVelocity(const engine::Vector3& velocity) {
    if (engine::Rigidbody* body = hipsBody.Get())
        body->SetVelocity(velocity);
}

}  // namespace korvel::Commons::Utility
