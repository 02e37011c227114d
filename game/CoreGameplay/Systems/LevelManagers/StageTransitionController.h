// Plays the hand-over from a won phase's board to the next one: after a pause the old board
// shrinks and slides off to the left while the new one, waiting to the right at reduced size,
// grows and slides into the centre. Leaving the level mid-way stops it without completing.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/CoreGameplay/Systems/LevelManagers/StageTransitionSettings.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class StageTransitionController {
public:
    explicit StageTransitionController(StageTransitionSettings settings) : settings(settings) {}
    StageTransitionController(const StageTransitionController&) = delete;
    StageTransitionController& operator=(const StageTransitionController&) = delete;

    // areaWidth is the play area's width; onTransitionComplete runs when the new board has
    // arrived.
    void PlayArcTransition(engine::Transform& previousRoot, engine::Transform& activeRoot,
                           float areaWidth, std::function<void()> onTransitionComplete);
    // Stops a transition in progress; its completion never runs.
    void CleanUp();
    bool IsPlaying() const;

private:
    void StartMoves();

    StageTransitionSettings settings;
    engine::Tween stageTransitionDelay;
    float areaWidth = 0.0f;
    engine::Vector3 exitScale;
    engine::Vector3 spawnScale;
    engine::Handle<engine::Transform> previousRoot;
    engine::Handle<engine::Transform> activeRoot;
    std::function<void()> onTransitionComplete;
    std::vector<engine::Tween> tweens;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
