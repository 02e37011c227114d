// A sphere collider of `radius` around `center`; the radius grows with the
// largest of its transform's scale factors.
#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }

    ColliderShape WorldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
