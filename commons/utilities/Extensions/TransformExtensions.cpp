// Snapping a child by moving its parent.
#include "commons/utilities/Extensions/TransformExtensions.h"

#include "commons/utilities/TovikUtility.h"

namespace korvel::Commons::Extensions {

using Utility::TovikUtility;

// Works out where a parent must stand so that its child ends up on a wanted pose, and moves it
// there. The child's matrix relative to the parent is taken first, then inverted against the snap
// pose, and the resulting position and rotation are written to the parent. Without a parent,
// identity stands in, so the matrix is relative to the world.
engine::Matrix4x4 TransformExtensions::GetLocalToParentMatrix(const engine::Transform& transform) {
    const engine::Transform* parent = transform.parent();
    return TovikUtility::GetLocalToParentMatrix(
        transform.localToWorldMatrix(),
        parent != nullptr ? parent->localToWorldMatrix() : engine::Matrix4x4::identity());
}

engine::Matrix4x4 TransformExtensions::GetLocalToParentMatrix(
    const engine::Transform& transform, const engine::Matrix4x4& parentLocalToWorldMatrix) {
    return TovikUtility::GetLocalToParentMatrix(transform.localToWorldMatrix(),
                                                parentLocalToWorldMatrix);
}

Pose TransformExtensions::GetPoseToSnapChild(const engine::Matrix4x4& childLocalToParentMatrix,
                                             const engine::Vector3& childLossyScale,
                                             const engine::Vector3& snapPosition,
                                             const engine::Quaternion& snapRotation) {
    // Child world = parent world * child local, so parent world = child world * inverse(child
    // local). With no rotation and unit scales, a child at local x 1 snapped to x 5 puts the
    // parent at x 4.
    const engine::Matrix4x4 m =
        engine::Matrix4x4::TRS(snapPosition, snapRotation, childLossyScale) *
        childLocalToParentMatrix.inverse();
    // Scale is dropped here, so the child lands exactly only while the parent keeps the scale
    // childLossyScale was measured under.
    return {TovikUtility::ExtractTranslation(m), TovikUtility::ExtractRotation(m)};
}

void TransformExtensions::SnapChild(engine::Transform& transform,
                                    const engine::Matrix4x4& childLocalToParentMatrix,
                                    const engine::Vector3& childLossyScale,
                                    const engine::Vector3& snapPosition,
                                    const engine::Quaternion& snapRotation) {
    const Pose pose =
        GetPoseToSnapChild(childLocalToParentMatrix, childLossyScale, snapPosition, snapRotation);
    transform.SetPositionAndRotation(pose.position, pose.rotation);
}

void TransformExtensions::SnapChild(engine::Transform& transform, const engine::Transform& child,
                                    const engine::Vector3& snapPosition,
                                    const engine::Quaternion& snapRotation) {
    // Measured against this transform rather than the child's direct parent, so a deeper
    // descendant works too.
    SnapChild(transform, GetLocalToParentMatrix(child, transform.localToWorldMatrix()),
              child.lossyScale(), snapPosition, snapRotation);
}

}  // namespace korvel::Commons::Extensions
