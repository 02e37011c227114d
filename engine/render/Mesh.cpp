// Mesh data operations.
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

// Stores index lists per submesh and derives bounds and normals from the shared vertex array. The
// submesh count has to be set before SetIndices, which rejects a slot that does not exist.
// Vertices should be in place first too, since SetIndices may work out the bounds from them. Index
// values are not checked when stored; RecalculateNormals checks them when it reads them.
void Mesh::SetSubMeshCount(int count) {
    subMeshes_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void Mesh::SetIndices(std::vector<int> indices, MeshTopology topology, int submesh,
                      bool calculateBounds, int baseVertex) {
    if (submesh < 0 || submesh >= subMeshCount()) {
        throw std::out_of_range("[Mesh] submesh " + std::to_string(submesh) + " of " +
                                std::to_string(subMeshCount()));
    }
    // The offset is added into the stored values, so indices 0, 1, 2 with baseVertex 4 are read
    // back as 4, 5, 6.
    for (int& index : indices) {
        index += baseVertex;
    }
    subMeshes_[static_cast<std::size_t>(submesh)] = SubMesh{std::move(indices), topology};
    if (calculateBounds) {
        RecalculateBounds();
    }
}

const std::vector<int>& Mesh::GetIndices(int submesh) const {
    // A negative submesh turns into a huge unsigned value, so at() throws for it as well.
    return subMeshes_.at(static_cast<std::size_t>(submesh)).indices;
}

MeshTopology Mesh::GetTopology(int submesh) const {
    return subMeshes_.at(static_cast<std::size_t>(submesh)).topology;
}

void Mesh::SetUVs(int channel, std::vector<Vector2> uvs) {
    if (channel < 0 || channel >= kUvChannels) {
        throw std::out_of_range("[Mesh] texture channel " + std::to_string(channel));
    }
    uvs_[static_cast<std::size_t>(channel)] = std::move(uvs);
}

const std::vector<Vector2>& Mesh::GetUVs(int channel) const {
    return uvs_.at(static_cast<std::size_t>(channel));
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    tangents.clear();
    colors.clear();
    colors32.clear();
    boneWeights.clear();
    bindposes.clear();
    bounds = Bounds{};
    // No submesh is left, so SetSubMeshCount must run again before SetIndices.
    subMeshes_.clear();
    for (auto& channel : uvs_) {
        channel.clear();
    }
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices.size());
    for (const SubMesh& sub : subMeshes_) {
        if (sub.topology != MeshTopology::Triangles) {
            continue;
        }
        // Writing i + 2 on the left avoids unsigned wrap-around on a short list; one or two
        // leftover indices are ignored.
        for (std::size_t i = 0; i + 2 < sub.indices.size(); i += 3) {
            const auto a = static_cast<std::size_t>(sub.indices[i]);
            const auto b = static_cast<std::size_t>(sub.indices[i + 1]);
            const auto c = static_cast<std::size_t>(sub.indices[i + 2]);
            if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) {
                continue;
            }
            // Clockwise triangles face the viewer, so the normal is (b-a) x (c-a).
            const Vector3 face = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            // The cross product is not normalised here: its length is twice the triangle's area,
            // which gives larger triangles more weight.
            sums[a] += face;
            sums[b] += face;
            sums[c] += face;
        }
    }
    normals.resize(vertices.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        normals[i] = sums[i].normalized();
    }
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds = Bounds{};
        return;
    }
    Vector3 lo = vertices.front();
    Vector3 hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    // The size is the full extent, not half: x from 2 to 6 gives centre 4 and size 4.
    bounds = Bounds{(lo + hi) * 0.5f, hi - lo};
}

}  // namespace engine
