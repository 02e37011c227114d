// A box collider: `size` in the object's local units around `center`,
// turned and scaled with its transform.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 size() const { return size_; }
    void SetSize(Vector3 size) { size_ = size; }

    ColliderShape WorldShape() const override;

private:
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
