// A set of the engine's 32 layers built by name, turned into a bit mask.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "commons/utilities/TovikUtility.h"

namespace korvel::Commons::Utility::LayerMask {

class LayerMaskPack {
public:
    // Against the engine's layer table, or another lookup.
    explicit LayerMaskPack(TovikUtility::LayerLookup layerOf = &engine::LayerMask::NameToLayer)
        : layerOf_(std::move(layerOf)) {}

    // Throws std::out_of_range for a name that is no layer.
    void SetLayerMask(const std::string& layerName, bool value) {
        const int layer = layerOf_(layerName);
        if (layer < 0 || layer > 31) {
            throw std::out_of_range("[LayerMaskPack] '" + layerName + "' is not a layer");
        }
        layerInteraction[static_cast<std::size_t>(layer)] = value;
    }
    void Invert() {
        for (auto& entry : layerInteraction) {
            entry = !entry;
        }
    }
    std::int32_t Value() const {
        std::uint32_t mask = 0;
        for (std::size_t i = 0; i < layerInteraction.size(); ++i) {
            if (layerInteraction[i]) {
                mask |= 1u << i;
            }
        }
        return static_cast<std::int32_t>(mask);
    }

    std::array<bool, 32> layerInteraction{};

private:
    TovikUtility::LayerLookup layerOf_;
};

}  // namespace korvel::Commons::Utility::LayerMask
