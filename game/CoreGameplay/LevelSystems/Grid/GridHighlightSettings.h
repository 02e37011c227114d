// How densely the grid probes around a dragged piece for a place to put it.
#pragma once

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

struct GridHighlightSettings {
    // Probe points on the circle around the piece.
    int highlightPointCount = 10;

    template <class V>
    void Fields(V& v) {
        v("highlightPointCount", highlightPointCount);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
