// One collider found by a 2D physics query. An empty hit (no collider)
// converts to false.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/physics/Collider2D.h"

namespace engine {

class GameObject;
class Transform;

struct RaycastHit2D {
    Handle<Collider2D> collider;
    Vector2 point;     // where the shape was touched
    Vector2 normal;    // of the touched surface, toward the caster
    Vector2 centroid;  // the cast circle's centre at the touch
    float distance = 0.0f;
    float fraction = 0.0f;  // distance as a share of the cast's length

    explicit operator bool() const { return collider.IsAlive(); }
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
