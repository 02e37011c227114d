// Layer masks and scene names of TovikUtility.
#include "commons/utilities/TovikUtility.h"

namespace korvel::Commons::Utility {

std::int32_t TovikUtility::ComputeLayerMask(const std::vector<std::string>& layerNames,
                                            const LayerLookup& layerOf) {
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
    const std::size_t end =
        extension == std::string_view::npos || extension < begin ? path.size() : extension;
    return std::string(path.substr(begin, end - begin));
}

}  // namespace korvel::Commons::Utility
