// One collider found by a 3D physics query. An empty hit converts to false.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

class GameObject;
class Transform;

struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    explicit operator bool() const { return collider.IsAlive(); }
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
