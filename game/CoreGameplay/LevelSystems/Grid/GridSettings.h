// The grid's settings: cell sizes, depths, snapping and probing.
#pragma once

#include "game/CoreGameplay/LevelSystems/Grid/GridHighlightSettings.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

struct GridSettings {
    // After a booster placement: extra wait of the word feedback and of the cells' effect.
    float blockPlacerBoosterAnimationDelay = 0.4f;
    float maxCellLength = 1.2f;
    float minCellLength = 0.5f;
    // Depth of placed squares in front of the grid.
    float blockPieceDepthOffset = -0.1f;
    float gridZPos = 0.0f;
    // Wait between the letters of a judged word, seconds.
    float blockPieceAnimDelay = 0.1f;
    // Lifting a placed piece and letting go within this many seconds sends it back.
    float snapThreshold = 0.1f;
    float snapRadius = 0.2f;
    int snapCheckpoints = 0;
    int minimumRequiredSnapPointPercent = 50;
    GridHighlightSettings highlightSettings;
    bool playHapticFeedbackOnValidPosition = true;

    template <class V>
    void Fields(V& v) {
        v("blockPlacerBoosterAnimationDelay", blockPlacerBoosterAnimationDelay);
        v("maxCellLength", maxCellLength);
        v("minCellLength", minCellLength);
        v("blockPieceDepthOffset", blockPieceDepthOffset);
        v("gridZPos", gridZPos);
        v("blockPieceAnimDelay", blockPieceAnimDelay);
        v("snapThreshold", snapThreshold);
        v("snapRadius", snapRadius);
        v("snapCheckpoints", snapCheckpoints);
        v("minimumRequiredSnapPointPercent", minimumRequiredSnapPointPercent);
        v("highlightSettings", highlightSettings);
        v("playHapticFeedbackOnValidPosition", playHapticFeedbackOnValidPosition);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
