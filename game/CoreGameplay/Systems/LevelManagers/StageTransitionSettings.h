// Timing of the hand-over between two phase boards: the old one shrinks and leaves to the
// left, the new one grows and comes in from the right. Seconds and percent.
#pragma once

#include "engine/tween/Easing.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

// Holds the timings, easings and percentages of a board hand-over, with read-only getters and a
// visitor over the fields. The four move delays all count from the end of the opening pause, not
// from each other. With the defaults the old board shrinks from 1.0 to 1.5 seconds after the start
// and slides out from 1.0 to 2.0.
struct StageTransitionSettings {
    float delayToStartStageTransition = 1.0f;
    float exitDelay = 0.0f;
    float shrinkDelay = 0.0f;
    float exitDuration = 1.0f;
    float shrinkDuration = 0.5f;
    // Percentage removed from full size, so 30 leaves the old board at 0.7 and 0 keeps its size.
    float exitShrinkPercent = 30.0f;
    engine::Ease exitEase = engine::Easing::Default;
    engine::Ease shrinkEase = engine::Easing::Default;
    float enterDelay = 0.0f;
    float expandDelay = 0.0f;
    float enterDuration = 0.0f;
    float expandDuration = 0.0f;
    engine::Ease enterEase = engine::Easing::Default;
    engine::Ease expandEase = engine::Easing::Default;
    float spawnShrinkPercent = 30.0f;
    // Percentage of the play area's width added to a start one full width right of the centre: 0
    // starts at the width itself, 50 at one and a half widths.
    float spawnPositionOffset = 0.0f;

    float DelayToStartStageTransition() const { return delayToStartStageTransition; }
    float ExitDelay() const { return exitDelay; }
    float ShrinkDelay() const { return shrinkDelay; }
    float ExitDuration() const { return exitDuration; }
    float ShrinkDuration() const { return shrinkDuration; }
    float ExitShrinkPercent() const { return exitShrinkPercent; }
    float EnterDelay() const { return enterDelay; }
    float ExpandDelay() const { return expandDelay; }
    float EnterDuration() const { return enterDuration; }
    float ExpandDuration() const { return expandDuration; }
    float SpawnShrinkPercent() const { return spawnShrinkPercent; }
    float SpawnPositionOffset() const { return spawnPositionOffset; }

    // Visits the fields by reference under their member names; one missing from this list would
    // keep its default whatever the visitor supplies.
    template <class V>
    void Fields(V& v) {
        v("delayToStartStageTransition", delayToStartStageTransition);
        v("exitDelay", exitDelay);
        v("shrinkDelay", shrinkDelay);
        v("exitDuration", exitDuration);
        v("shrinkDuration", shrinkDuration);
        v("exitShrinkPercent", exitShrinkPercent);
        v("exitEase", exitEase);
        v("shrinkEase", shrinkEase);
        v("enterDelay", enterDelay);
        v("expandDelay", expandDelay);
        v("enterDuration", enterDuration);
        v("expandDuration", expandDuration);
        v("enterEase", enterEase);
        v("expandEase", expandEase);
        v("spawnShrinkPercent", spawnShrinkPercent);
        v("spawnPositionOffset", spawnPositionOffset);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
