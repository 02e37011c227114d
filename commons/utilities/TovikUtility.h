// Engine-side geometry and naming helpers: projecting a point on a line,
// layer masks from layer names, scene names from paths and mesh volumes.
// Vector types are any with float x, y, z members.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace korvel::Commons::Utility {

class TovikUtility {
public:
    // The engine's scene description files end in this.
    static constexpr std::string_view SceneFileExtension = ".scene";
    // A layer's number 0..31, or -1 for a name that is no layer.
    using LayerLookup = std::function<int(std::string_view)>;

    // The point on the line (or segment, with clampToSegment) nearest p;
    // mu receives its position along lineStart -> lineEnd.
    template <class V>
    static V ProjectPointOnLine(const V& p, const V& lineStart, const V& lineEnd, float& mu,
                                bool clampToSegment) {
        const float dx = lineEnd.x - lineStart.x, dy = lineEnd.y - lineStart.y,
                    dz = lineEnd.z - lineStart.z;
        const float length2 = dx * dx + dy * dy + dz * dz;
        mu =
            length2 == 0.0f
                ? 0.0f
                : ((p.x - lineStart.x) * dx + (p.y - lineStart.y) * dy + (p.z - lineStart.z) * dz) /
                      length2;
        if (clampToSegment) {
            mu = std::clamp(mu, 0.0f, 1.0f);
        }
        V result = lineStart;
        result.x += dx * mu;
        result.y += dy * mu;
        result.z += dz * mu;
        return result;
    }

    // OR of 1 << (layer number mod 32); a name that is no layer (-1) gives
    // bit 31.
    static std::int32_t ComputeLayerMask(const std::vector<std::string>& layerNames,
                                         const LayerLookup& layerOf);
    // Against the engine's layer table.
    static std::int32_t ComputeLayerMask(const std::vector<std::string>& layerNames) {
        return ComputeLayerMask(layerNames, &engine::LayerMask::NameToLayer);
    }

    // The text between the last "/" and the scene extension; nothing when
    // the path has neither. A path with a "/" but no extension gives the
    // text after the "/".
    static std::optional<std::string> ExtractSceneNameFromPath(std::string_view path);

    // Signed volume of a closed triangle mesh.
    template <class V>
    static float ComputeMeshVolume(const std::vector<V>& vertices,
                                   const std::vector<int>& triangles) {
        float volume = 0.0f;
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const V& p = vertices.at(static_cast<std::size_t>(triangles[i]));
            const V& q = vertices.at(static_cast<std::size_t>(triangles[i + 1]));
            const V& r = vertices.at(static_cast<std::size_t>(triangles[i + 2]));
            const float cx = p.y * q.z - p.z * q.y;
            const float cy = p.z * q.x - p.x * q.z;
            const float cz = p.x * q.y - p.y * q.x;
            volume += (cx * r.x + cy * r.y + cz * r.z) / 6.0f;
        }
        return volume;
    }

    // inverse(parent) x local: a child's matrix relative to its parent's.
    static engine::Matrix4x4 GetLocalToParentMatrix(const engine::Matrix4x4& localToWorldMatrix,
                                                    const engine::Matrix4x4& parentLocalToWorldMatrix);
    // The fourth column.
    static engine::Vector3 ExtractTranslation(const engine::Matrix4x4& matrix);
    // Looking along the third column with the second column as up.
    static engine::Quaternion ExtractRotation(const engine::Matrix4x4& matrix);
    // The lengths of the first three columns over all four rows.
    static engine::Vector3 ExtractScale(const engine::Matrix4x4& matrix);

    // True only when the pointer itself is absent: a destroyed engine object still referred
    // to is not null by this test.
    template <class T>
    static bool IsTrueNull(const T* object) {
        return object == nullptr;
    }

    // The T components of every scene object with the tag, in the engine's order; with no
    // such object the list is left as it was.
    template <class T>
    static void CacheObjectsWithTag(std::string_view tag, std::vector<T*>& objects) {
        const std::vector<engine::GameObject*> found = engine::GameObject::FindGameObjectsWithTag(tag);
        if (found.empty())
            return;
        std::vector<T*> components;
        components.reserve(found.size());
        for (engine::GameObject* object : found)
            components.push_back(object->GetComponent<T>());
        objects = std::move(components);
    }
};

}  // namespace korvel::Commons::Utility
