// The base of 2D colliders: a shape in the XY plane that 2D physics queries
// find while the collider is enabled and its object active. Its layer is its
// object's layer; a trigger is found by queries like any other collider.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsShapes.h"

namespace engine {

class Collider2D : public Component {
public:
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value) { isTrigger_ = value; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    int layer() const;

    // The shape in world space, following the transform (scale included).
    virtual OrientedBox2D WorldBox() const = 0;
    // The world z of the collider's plane, for rays cast through a camera.
    float WorldZ() const;

    // When it last started taking part in queries; earlier ones win ties.
    std::uint64_t registrationOrder() const { return registration_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    bool isTrigger_ = false;
    Vector2 offset_;
    std::uint64_t registration_ = 0;  // 0: not registered
};

}  // namespace engine
