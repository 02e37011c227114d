// The project's layer table (names for layers 0-31) and bit masks of layers,
// used by physics casts and cameras.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    static constexpr int kLayerCount = 32;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}    // NOLINT: masks are ints in the game's code
    constexpr operator int() const { return value; }  // NOLINT
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0;
    }

    // -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    // Names a layer (the game installs its layer table at start-up). An
    // out-of-range layer throws std::out_of_range.
    static void SetLayerName(int layer, std::string name);
    // Back to the built-in names ("Default" 0, "TransparentFX" 1,
    // "Ignore Raycast" 2, "Water" 4, "UI" 5).
    static void ResetLayerNames();
};

}  // namespace engine
