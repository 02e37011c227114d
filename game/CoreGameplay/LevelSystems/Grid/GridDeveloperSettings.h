// The live-tunable developer values the grid obeys over its own settings: snapping, the
// probe radius and the default grid area. Until the developer settings system is wired these
// are handed in directly.
#pragma once

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

struct GridDeveloperSettings {
    bool snapToggle = false;
    float snapPercent = 50.0f;
    // World units around a dragged piece in which a place is looked for.
    float highlightRadius = 0.5f;
    float gridTopOffset = 12.0f;
    float gridBottomOffset = 36.0f;
    float gridLeftOffset = 5.0f;
    float gridRightOffset = 5.0f;
    bool overrideCustomGridAreaOffsets = false;

    template <class V>
    void Fields(V& v) {
        v("snapToggle", snapToggle);
        v("snapPercent", snapPercent);
        v("highlightRadius", highlightRadius);
        v("gridTopOffset", gridTopOffset);
        v("gridBottomOffset", gridBottomOffset);
        v("gridLeftOffset", gridLeftOffset);
        v("gridRightOffset", gridRightOffset);
        v("overrideCustomGridAreaOffsets", overrideCustomGridAreaOffsets);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
