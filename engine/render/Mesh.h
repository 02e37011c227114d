// A mesh as plain data: vertices with their normals, tangents, colours,
// bone weights and eight texture-coordinate channels, and index lists, one
// per submesh, each with its topology. Nothing draws it: it is built and
// kept by code that needs geometry (colliders, strips along paths), and
// normals and bounds can be worked out from the triangles.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

enum class MeshTopology { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };
enum class IndexFormat { UInt16 = 0, UInt32 = 1 };

struct Bounds {
    Vector3 center;
    Vector3 size;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

struct BoneWeight {
    std::array<int, 4> boneIndex{};
    std::array<float, 4> weight{};
    friend bool operator==(const BoneWeight&, const BoneWeight&) = default;
};

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Color32&, const Color32&) = default;
};

class Mesh {
public:
    static constexpr int kUvChannels = 8;

    std::string name;
    IndexFormat indexFormat = IndexFormat::UInt32;
    int indexBufferTarget = 0;  // how the index buffer may be bound; kept, not used

    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector4> tangents;
    std::vector<Color> colors;
    std::vector<Color32> colors32;
    std::vector<BoneWeight> boneWeights;
    std::vector<Matrix4x4> bindposes;
    Bounds bounds;

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    // Grows or shrinks the submesh list; new submeshes are empty triangle lists.
    void SetSubMeshCount(int count);
    // Throws std::out_of_range for a submesh outside the list.
    void SetIndices(std::vector<int> indices, MeshTopology topology, int submesh,
                    bool calculateBounds = true, int baseVertex = 0);
    void SetTriangles(std::vector<int> triangles, int submesh, bool calculateBounds = true,
                      int baseVertex = 0) {
        SetIndices(std::move(triangles), MeshTopology::Triangles, submesh, calculateBounds,
                   baseVertex);
    }
    const std::vector<int>& GetIndices(int submesh) const;
    MeshTopology GetTopology(int submesh) const;

    // Channel 0..7. Throws std::out_of_range for another channel.
    void SetUVs(int channel, std::vector<Vector2> uvs);
    const std::vector<Vector2>& GetUVs(int channel) const;

    // Everything emptied, the name kept.
    void Clear();
    // Each vertex's normal: the normalised sum of the area-weighted normals
    // of the triangles it belongs to.
    void RecalculateNormals();
    void RecalculateBounds();

private:
    struct SubMesh {
        std::vector<int> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };
    std::vector<SubMesh> subMeshes_;
    std::array<std::vector<Vector2>, kUvChannels> uvs_;
};

}  // namespace engine
