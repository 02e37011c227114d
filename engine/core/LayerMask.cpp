// The layer name table.
#include "engine/core/LayerMask.h"

#include <array>
#include <stdexcept>

namespace engine {

namespace {

// Keeps one process-wide table of 32 layer names, built with the defaults on first use, and
// translates between names, indices and bit masks. Every lookup and change works on this same
// array without a lock.
std::array<std::string, LayerMask::kLayerCount>& Names() {
    static std::array<std::string, LayerMask::kLayerCount> names = [] {
        std::array<std::string, LayerMask::kLayerCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so an empty name would otherwise match the first of them,
    // such as layer 3.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        // When two layers share a name, the lowest index wins.
        if (names[i] == name) {
            return i;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        return {};
    }
    return Names()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (auto name : names) {
        int layer = NameToLayer(name);
        if (layer >= 0) {
            // "Default" and "Water" give 1 | 16 = 17.
            mask |= 1 << layer;
        }
    }
    return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        throw std::out_of_range("[LayerMask] Layer " + std::to_string(layer) + " is outside 0..31");
    }
    Names()[layer] = std::move(name);
}

void LayerMask::ResetLayerNames() {
    auto& names = Names();
    // Empties all slots first, so custom names in other layers go too.
    names = {};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

}  // namespace engine
