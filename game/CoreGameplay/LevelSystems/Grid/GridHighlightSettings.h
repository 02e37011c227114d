// How densely the grid probes around a dragged piece for a place to put it.
#pragma once

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

struct GridHighlightSettings {
    // Probe points on the circle around the piece.
    int highlightPointCount = 10;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
