// Mesh building helpers for geometry along splines: quads into index lists,
// lists applied to a mesh, a simple collider strip along a spline, mesh
// copies, and the texture coordinate that alternates along a strip.
#pragma once

#include <memory>
#include <vector>

#include "commons/spline/BezierSpline.h"
#include "engine/render/Mesh.h"

namespace korvel::Commons::Utility::Spline {

class MeshTools {
public:
    // One cross-section of a strip: four corner points and its distance.
    struct SegmentData {
        engine::Vector3 leftUp;
        engine::Vector3 rightUp;
        engine::Vector3 leftDown;
        engine::Vector3 rightDown;
        float distance = 0.0f;
    };

    static constexpr const char* kIndexWarning =
        "[MeshTools-ApplyToMesh] Mesh index buffer exceeds 0xFFFF!";

    // Top and two sides of a box strip along the spline, read in meshSpace,
    // with a start cap; normals worked out from the triangles.
    static std::shared_ptr<engine::Mesh> CreateBasicColliderMeshFromSpline(
        const BezierSpline& spline, float halfWidth, float height, float stepLength,
        BezierSpline::Space meshSpace);
    // Appends two triangles: (leftUp, rightUp, leftDown), (rightUp, rightDown,
    // leftDown), or when inverted (leftUp, leftDown, rightUp), (rightUp,
    // leftDown, rightDown).
    static void GenerateQuad(int leftUp, int rightUp, int leftDown, int rightDown, bool isInverted,
                             std::vector<int>& submeshIndices);
    // Index list k becomes submesh k's triangles; normals and texture
    // coordinates are set only when given.
    static void ApplyToMesh(engine::Mesh& mesh, const std::vector<engine::Vector3>& vertices,
                            const std::vector<engine::Vector3>* normals,
                            const std::vector<std::vector<int>>& indices,
                            const std::vector<engine::Vector2>* uv);
    static std::shared_ptr<engine::Mesh> Clone(const engine::Mesh& mesh);
    // 1 on odd steps along the strip, else 0.
    static float CalculateVAlongTheLongAxis(const SegmentData& data, float stepLength);
    static float CalculateVAlongTheLongAxis(int pIndex, float stepLength);
};

}  // namespace korvel::Commons::Utility::Spline
