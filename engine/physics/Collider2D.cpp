// Registration of 2D colliders with the physics world.
#include "engine/physics/Collider2D.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider2D::~Collider2D() {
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

int Collider2D::layer() const {
    return gameObject().layer();
}

float Collider2D::WorldZ() const {
    return transform().position().z;
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().Register(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Get().Unregister(*this);
}

}  // namespace engine
