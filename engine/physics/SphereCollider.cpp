// The world sphere of a sphere collider.
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

ColliderShape SphereCollider::WorldShape() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const float factor = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return Sphere{t.TransformPoint(center()), std::fabs(radius_) * factor};
}

}  // namespace engine
