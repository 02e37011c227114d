// A rectangle collider: `size` in the object's local units around `offset`,
// turned and scaled with its transform.
#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

    OrientedBox2D WorldBox() const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
