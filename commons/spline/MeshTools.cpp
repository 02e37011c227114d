// Mesh helpers and the collider strip.
#include "commons/spline/MeshTools.h"

#include <algorithm>
#include <cmath>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::Utility::Spline {

using engine::Vector3;

// Builds index lists and meshes, among them a collider strip swept along a sampled spline.
// CreateBasicColliderMeshFromSpline reads points, normals and binormals by distance, joins the
// rows of vertices with GenerateQuad and hands the result to ApplyToMesh. The spline must have
// been sampled before that call, since its distance queries throw without samples. The remaining
// helpers copy a mesh and compute an alternating texture coordinate.
void MeshTools::GenerateQuad(int leftUp, int rightUp, int leftDown, int rightDown, bool isInverted,
                             std::vector<int>& submeshIndices) {
    // Both forms cover the same two triangles with opposite winding, which turns the quad's face
    // to the other side. Corners 0, 1, 3, 2 without inversion give 0 1 3 and 1 2 3.
    if (isInverted) {
        submeshIndices.insert(submeshIndices.end(),
                              {leftUp, leftDown, rightUp, rightUp, leftDown, rightDown});
    } else {
        submeshIndices.insert(submeshIndices.end(),
                              {leftUp, rightUp, leftDown, rightUp, rightDown, leftDown});
    }
}

void MeshTools::ApplyToMesh(engine::Mesh& mesh, const std::vector<Vector3>& vertices,
                            const std::vector<Vector3>* normals,
                            const std::vector<std::vector<int>>& indices,
                            const std::vector<engine::Vector2>* uv) {
    mesh.vertices = vertices;
    // Null normals or uv leave what the mesh already holds.
    if (normals != nullptr) {
        mesh.normals = *normals;
    }
    // The submesh count only grows here; submeshes beyond the given lists keep their triangles.
    if (mesh.subMeshCount() < static_cast<int>(indices.size())) {
        mesh.SetSubMeshCount(static_cast<int>(indices.size()));
    }
    for (std::size_t k = 0; k < indices.size(); ++k) {
        // The limit is 65535 indices per submesh. Passing it only logs a warning, and the
        // triangles are still written.
        if (indices[k].size() > 0xFFFF) {
            Debug::DebugWrapper::LogWarning(kIndexWarning);
        }
        mesh.SetTriangles(indices[k], static_cast<int>(k), true, 0);
    }
    if (uv != nullptr) {
        mesh.SetUVs(0, *uv);
    }
}

std::shared_ptr<engine::Mesh> MeshTools::Clone(const engine::Mesh& mesh) {
    auto copy = std::make_shared<engine::Mesh>();
    copy->name = mesh.name;
    copy->indexFormat = mesh.indexFormat;
    copy->indexBufferTarget = mesh.indexBufferTarget;
    copy->SetSubMeshCount(mesh.subMeshCount());
    copy->vertices = mesh.vertices;
    for (int k = 0; k < mesh.subMeshCount(); ++k) {
        // The topology is copied per submesh, so parts that are not triangle lists keep their
        // kind.
        copy->SetIndices(mesh.GetIndices(k), mesh.GetTopology(k), k, false);
    }
    copy->normals = mesh.normals;
    copy->colors = mesh.colors;
    copy->colors32 = mesh.colors32;
    copy->bindposes = mesh.bindposes;
    copy->tangents = mesh.tangents;
    copy->bounds = mesh.bounds;
    copy->boneWeights = mesh.boneWeights;
    for (int channel = 0; channel < engine::Mesh::kUvChannels; ++channel) {
        copy->SetUVs(channel, mesh.GetUVs(channel));
    }
    return copy;
}

float MeshTools::CalculateVAlongTheLongAxis(const SegmentData& data, float stepLength) {
    // Whole steps alternate between 0 and 1: with a step of 1, distance 2.5 gives 0 and 3.2 gives
    // 1. Testing != 0 also catches odd negative counts, whose remainder is -1.
    const auto steps = static_cast<long long>(std::floor(data.distance / stepLength));
    return steps % 2 != 0 ? 1.0f : 0.0f;
}

float MeshTools::CalculateVAlongTheLongAxis(int pIndex, float stepLength) {
    (void)stepLength;
    return pIndex % 2 != 0 ? 1.0f : 0.0f;
}

std::shared_ptr<engine::Mesh> MeshTools::CreateBasicColliderMeshFromSpline(
    const BezierSpline& spline, float halfWidth, float height, float stepLength,
    BezierSpline::Space meshSpace) {
    const float length = spline.Length();
    // One row per started step, plus the row at distance 0: length 2.5 with step 1 gives 4 rows,
    // at 0, 1, 2 and 2.5. stepLength must be above zero.
    const auto count = static_cast<int>(std::ceil(length / stepLength)) + 1;
    std::vector<Vector3> vertices;
    vertices.reserve(static_cast<std::size_t>(4 * count));
    std::vector<std::vector<int>> indices(1);
    indices[0].reserve(static_cast<std::size_t>(12 * count));

    const Vector3 back(0, 0, -1);
    {
        const Vector3 p = spline.GetPointAtDistance(0.0f, meshSpace);
        const Vector3 n = spline.GetStandardNormalAtDistance(stepLength, meshSpace);
        const Vector3 b = spline.GetStandardBinormalAtDistance(stepLength, meshSpace);
        const Vector3 first = p - b * halfWidth;
        const Vector3 second = p + b * halfWidth;
        // A sloping lip in front of the first row. With height 2 and normal (0,1,0) the drop is
        // (0,-0.5,-1); its backward part follows a fixed axis, not the curve.
        const Vector3 drop = n * (-0.25f * height) + back * (0.5f * height);
        vertices.insert(vertices.end(), {first, second, second + drop, first + drop});
        GenerateQuad(0, 1, 3, 2, false, indices[0]);
    }
    float s = 0.0f;
    for (int i = 0; i < count; ++i) {
        // The first row takes its frame one step in, because the sample at 0 holds the starting
        // normal exactly as it was set.
        const float frameAt = i == 0 ? stepLength : s;
        const Vector3 p = spline.GetPointAtDistance(s, meshSpace);
        const Vector3 n = spline.GetStandardNormalAtDistance(frameAt, meshSpace);
        const Vector3 b = spline.GetStandardBinormalAtDistance(frameAt, meshSpace);
        const int q = static_cast<int>(vertices.size());
        // Each row adds four vertices in a fixed order: the two upper edges, then the two lower
        // ones crosswise, so q + 1 lies above q + 2 and q above q + 3.
        vertices.insert(vertices.end(),
                        {p - b * halfWidth, p + b * halfWidth, (p + b * halfWidth) - n * height,
                         (p - b * halfWidth) - n * height});
        // Row 0 has no row before it; the four vertices preceding it belong to the lip. Later rows
        // are joined by a top and two side faces, and the underside stays open.
        if (i > 0) {
            const int prev = q - 4;
            GenerateQuad(q, q + 1, prev, prev + 1, false, indices[0]);
            GenerateQuad(q + 1, q + 2, prev + 1, prev + 2, false, indices[0]);
            GenerateQuad(q + 3, q, prev + 3, prev, false, indices[0]);
        }
        // The last step is shortened to end exactly at the length: from 2 with length 2.5 it adds
        // 0.5.
        s += std::min(stepLength, length - s);
    }
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetSubMeshCount(1);
    ApplyToMesh(*mesh, vertices, nullptr, indices, nullptr);
    // No normals were passed in, so they are derived from the triangles.
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace korvel::Commons::Utility::Spline
