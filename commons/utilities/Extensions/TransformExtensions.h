// Placing a transform so that one of its children lands on a given pose.
#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Extensions {

struct Pose {
    engine::Vector3 position;
    engine::Quaternion rotation;
};

class TransformExtensions {
public:
    TransformExtensions() = delete;

    // The transform's matrix relative to its parent (or to the given parent matrix).
    static engine::Matrix4x4 GetLocalToParentMatrix(const engine::Transform& transform);
    static engine::Matrix4x4 GetLocalToParentMatrix(const engine::Transform& transform,
                                                    const engine::Matrix4x4& parentLocalToWorldMatrix);
    // The pose this transform must take so that a child with that matrix and world scale lands
    // on the snap pose.
    static Pose GetPoseToSnapChild(const engine::Matrix4x4& childLocalToParentMatrix,
                                   const engine::Vector3& childLossyScale,
                                   const engine::Vector3& snapPosition,
                                   const engine::Quaternion& snapRotation);
    // Moves and turns the transform (its scale untouched) so the child lands on the pose.
    static void SnapChild(engine::Transform& transform, const engine::Matrix4x4& childLocalToParentMatrix,
                          const engine::Vector3& childLossyScale, const engine::Vector3& snapPosition,
                          const engine::Quaternion& snapRotation);
    static void SnapChild(engine::Transform& transform, const engine::Transform& child,
                          const engine::Vector3& snapPosition, const engine::Quaternion& snapRotation);
};

}  // namespace korvel::Commons::Extensions
