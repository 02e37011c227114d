// Registration of 3D colliders with the physics world.
#include "engine/physics/Collider.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::~Collider() {
    if (registration_ != 0) {
        // Only when the object went without OnDisable; an engine already
        // closing its services has no list left to leave.
        try {
            if (Engine* engine = Engine::Current()) {
                engine->Service<PhysicsWorld>().Unregister(*this);
            }
        } catch (...) {
        }
    }
}

int Collider::layer() const {
    return gameObject().layer();
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Register(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().Unregister(*this);
}

}  // namespace engine
