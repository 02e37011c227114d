// The light haptic tick while dragging: once each time the piece reaches a new index where
// it could be placed.
#pragma once

#include "game/CoreGameplay/LevelSystems/Grid/GridSettings.h"
#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"
#include "game/Data/GridIndex.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

// Remembers the last index that gave a tick, so that drag updates arriving repeatedly over one
// place do not repeat it. PrepareForPhase must supply the settings and effects first; until then
// drags pass silently. Both are borrowed and must outlive their use here.
class GridPlacementFeedbacks {
public:
    GridPlacementFeedbacks() = default;
    GridPlacementFeedbacks(const GridPlacementFeedbacks&) = delete;
    GridPlacementFeedbacks& operator=(const GridPlacementFeedbacks&) = delete;

    void PrepareForPhase(const GridSettings& settings, ICoreEffects& effects) {
        settings_ = &settings;
        effects_ = &effects;
        CleanUp();
    }
    void CheckForHapticFeedback(bool canBePlaced, Data::GridIndex index);
    void PlovetDragged(bool canBePlaced, Data::GridIndex index) {
        CheckForHapticFeedback(canBePlaced, index);
    }
    void PlovetDropped() { CleanUp(); }
    // Forgets the last tick but keeps the settings and effects, so the next drag can tick at once,
    // even at the index where the previous one ended.
    void CleanUp() {
        hapticFeedbackPlayed_ = false;
        indexOfLastHaptic_ = {-1, -1};
    }

private:
    const GridSettings* settings_ = nullptr;
    ICoreEffects* effects_ = nullptr;
    bool hapticFeedbackPlayed_ = false;
    Data::GridIndex indexOfLastHaptic_{-1, -1};
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
