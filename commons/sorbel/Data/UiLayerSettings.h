// One UI layer: its id (which elements name), the template of its overlay
// (none: the layer has no overlay), and its sorting.
#pragma once

#include <string>

#include "engine/core/TemplateRegistry.h"

namespace korvel::Commons::Sorbel {

struct UiLayerSettings {
    std::string id;
    // The overlay template's name; empty for a layer without an overlay.
    std::string overlayPrefab;
    // Non-empty: the layer canvas sorts on its own with sortingOrder.
    std::string customSortingLayer;
    int sortingOrder = 0;
    // Fills the overlay object; given by whoever loads the settings (the
    // overlay's look is the game's). Needed when overlayPrefab is set.
    engine::TemplateBuilder OverlayBuilder;

    bool HasOverlay() const { return !overlayPrefab.empty(); }

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("overlayPrefab", overlayPrefab);
        v("customSortingLayer", customSortingLayer);
        v("sortingOrder", sortingOrder);
    }
};

}  // namespace korvel::Commons::Sorbel
