// The world box of a box collider.
#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

// Builds the world box from the transform: the centre is transformed as a point, the axes are only
// rotated, and scale goes into the half extents.
ColliderShape BoxCollider::WorldShape() const {
    const Transform& t = transform();
    const Quaternion rotation = t.rotation();
    const Vector3 scale = t.lossyScale();
    OrientedBox box;
    box.center = t.TransformPoint(center());
    box.axes = {rotation * Vector3::right(), rotation * Vector3::up(),
                rotation * Vector3::forward()};
    // The absolute value keeps mirrored scales valid: size 2 at scale -3 gives 3.
    box.halfExtents = {std::fabs(size_.x * scale.x) / 2.0f, std::fabs(size_.y * scale.y) / 2.0f,
                       std::fabs(size_.z * scale.z) / 2.0f};
    return box;
}

}  // namespace engine
