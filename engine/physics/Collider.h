// The base of 3D colliders: a box or sphere that 3D physics queries find
// while the collider is enabled and its object active. Its layer is its
// object's layer. A trigger is found by queries like any other collider and
// also reports colliders entering and leaving it (see ITriggerHandler).
#pragma once

#include <cstdint>
#include <variant>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsShapes.h"

namespace engine {

using ColliderShape = std::variant<OrientedBox, Sphere>;

class Collider : public Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    Vector3 center() const { return center_; }
    void SetCenter(Vector3 center) { center_ = center; }
    int layer() const;

    // The shape in world space, following the transform (scale included).
    virtual ColliderShape WorldShape() const = 0;

    std::uint64_t registrationOrder() const { return registration_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vector3 center_;
    std::uint64_t registration_ = 0;
};

}  // namespace engine
