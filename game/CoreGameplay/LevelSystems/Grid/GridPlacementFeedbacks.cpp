// The drag haptic tick.
#include "game/CoreGameplay/LevelSystems/Grid/GridPlacementFeedbacks.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid {

// Requests a haptic when a placeable index differs from the last one that ticked, or when the
// piece has just been over an unplaceable spot.
void GridPlacementFeedbacks::CheckForHapticFeedback(bool canBePlaced, Data::GridIndex index) {
    if (!canBePlaced) {
        hapticFeedbackPlayed_ = false;
        return;
    }
    if (settings_ == nullptr || effects_ == nullptr ||
        !settings_->playHapticFeedbackOnValidPosition) {
        return;
    }
    // Moving (2,3), (2,3), (2,4) ticks twice; leaving and returning to (2,3) ticks again.
    if (hapticFeedbackPlayed_ && index == indexOfLastHaptic_) {
        return;
    }
    indexOfLastHaptic_ = index;
    hapticFeedbackPlayed_ = true;
    effects_->RequestHaptic(Infrastructure::HapticFeedbackType::LightImpact);
}

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Grid
