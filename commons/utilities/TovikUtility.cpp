// Layer masks and scene names of TovikUtility.
#include "commons/utilities/TovikUtility.h"

#include <cmath>

namespace korvel::Commons::Utility {

// Stateless helpers that turn layer names into a bit mask, cut a scene name out of a path by plain
// text search, and split a 4x4 matrix into translation, rotation and scale. The matrix helpers
// read columns as axes, with the translation in the last one.
std::int32_t TovikUtility::ComputeLayerMask(const std::vector<std::string>& layerNames,
                                            const LayerLookup& layerOf) {
    // Built unsigned because layer 31 uses the sign bit, which makes the returned mask negative.
    // Layers 0 and 3 give 1 | 8 = 9, and an empty list gives 0.
    std::uint32_t mask = 0;
    for (const auto& name : layerNames) {
        const int layer = layerOf(name);
        // -1 mod 32 is 31 when taken on the two's-complement bits.
        mask |= 1u << (static_cast<unsigned>(layer) & 31u);
    }
    return static_cast<std::int32_t>(mask);
}

std::optional<std::string> TovikUtility::ExtractSceneNameFromPath(std::string_view path) {
    const auto slash = path.rfind('/');
    const auto extension = path.rfind(SceneFileExtension);
    if (slash == std::string_view::npos && extension == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t begin = slash == std::string_view::npos ? 0 : slash + 1;
    // An extension found before the last slash belongs to a folder and is ignored.
    // "Levels/Intro.scene" has begin 7 and end 12, giving "Intro"; "a.scene/b" gives "b".
    const std::size_t end =
        extension == std::string_view::npos || extension < begin ? path.size() : extension;
    return std::string(path.substr(begin, end - begin));
}

engine::Matrix4x4 TovikUtility::GetLocalToParentMatrix(
    const engine::Matrix4x4& localToWorldMatrix, const engine::Matrix4x4& parentLocalToWorldMatrix) {
    // World equals parent times local, so the parent's inverse must stand on the left; the parent
    // matrix has to be invertible.
    return parentLocalToWorldMatrix.inverse() * localToWorldMatrix;
}

engine::Vector3 TovikUtility::ExtractTranslation(const engine::Matrix4x4& matrix) {
    const engine::Vector4 column = matrix.GetColumn(3);
    return {column.x, column.y, column.z};
}

engine::Quaternion TovikUtility::ExtractRotation(const engine::Matrix4x4& matrix) {
    const engine::Vector4 forward = matrix.GetColumn(2);
    const engine::Vector4 up = matrix.GetColumn(1);
    return engine::Quaternion::LookRotation({forward.x, forward.y, forward.z}, {up.x, up.y, up.z});
}

engine::Vector3 TovikUtility::ExtractScale(const engine::Matrix4x4& matrix) {
    // Lengths are never negative, so an axis scaled by -2 is reported as 2.
    auto length = [](const engine::Vector4& c) {
        return std::sqrt(c.x * c.x + c.y * c.y + c.z * c.z + c.w * c.w);
    };
    return {length(matrix.GetColumn(0)), length(matrix.GetColumn(1)), length(matrix.GetColumn(2))};
}

}  // namespace korvel::Commons::Utility
