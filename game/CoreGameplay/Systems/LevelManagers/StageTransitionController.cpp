// The timed moves and scalings of the phase hand-over.
#include "game/CoreGameplay/Systems/LevelManagers/StageTransitionController.h"

#include <utility>

#include "engine/tween/Tweens.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

// Runs one board hand-over as a chain of delayed calls: the new board is placed and shrunk at
// once, a pause follows, then four independently timed moves start together. Completion hangs on
// the new board's slide alone, so longer timings for the old board do not hold it back. The boards
// are held through handles that are looked up when each move begins, and one shared tween list
// lets a clean-up stop whatever is pending.
void StageTransitionController::PlayArcTransition(engine::Transform& previous,
                                                  engine::Transform& active, float width,
                                                  std::function<void()> onComplete) {
    // Must come before the new callback is stored, because it clears the stored one as well as
    // stopping an earlier run.
    CleanUp();
    previousRoot = &previous;
    activeRoot = &active;
    onTransitionComplete = std::move(onComplete);
    areaWidth = width;
    // A percentage taken off full size: 30 gives a scale of 0.7.
    exitScale = engine::Vector3::one() * (1.0f - settings.exitShrinkPercent / 100.0f);
    spawnScale = engine::Vector3::one() * (1.0f - settings.spawnShrinkPercent / 100.0f);
    // Offset is a percentage of the width beyond one full width: width 10 and offset 20 put the
    // board at x = 12.
    active.SetPosition({areaWidth + areaWidth * settings.spawnPositionOffset / 100.0f, 0.0f, 0.0f});
    active.SetLocalScale(spawnScale);
    stageTransitionDelay =
        engine::Tweens::DelayedCall(settings.delayToStartStageTransition, [this] { StartMoves(); });
}

void StageTransitionController::StartMoves() {
    stageTransitionDelay = {};
    // Each move is a delayed call counted from now that starts its tween, so a board that
    // vanished in between is simply skipped.
    tweens.push_back(engine::Tweens::DelayedCall(settings.shrinkDelay, [this] {
        if (engine::Transform* old = previousRoot.Get()) {
            tweens.push_back(engine::Tweens::Scale(*old, exitScale, settings.shrinkDuration)
                                 .SetEase(settings.shrinkEase));
        }
    }));
    tweens.push_back(engine::Tweens::DelayedCall(settings.exitDelay, [this] {
        if (engine::Transform* old = previousRoot.Get()) {
            // Read when the slide starts, so it leaves from wherever the board then is and keeps
            // its y and z.
            engine::Vector3 end = old->position();
            end.x = -areaWidth;
            tweens.push_back(
                engine::Tweens::Move(*old, end, settings.exitDuration).SetEase(settings.exitEase));
        }
    }));
    tweens.push_back(engine::Tweens::DelayedCall(settings.expandDelay, [this] {
        if (engine::Transform* next = activeRoot.Get()) {
            tweens.push_back(
                engine::Tweens::Scale(*next, engine::Vector3::one(), settings.expandDuration)
                    .SetEase(settings.expandEase));
        }
    }));
    tweens.push_back(engine::Tweens::DelayedCall(settings.enterDelay, [this] {
        if (engine::Transform* next = activeRoot.Get()) {
            tweens.push_back(
                engine::Tweens::Move(*next, engine::Vector3::zero(), settings.enterDuration)
                    .SetEase(settings.enterEase)
                    .OnComplete([this] {
                        if (onTransitionComplete) {
                            // Moved out and cleared before the call, so the callback already finds
                            // the transition finished and may start another one.
                            auto done = std::move(onTransitionComplete);
                            onTransitionComplete = nullptr;
                            done();
                        }
                    }));
        }
    }));
}

void StageTransitionController::CleanUp() {
    stageTransitionDelay.Kill(false);
    stageTransitionDelay = {};
    for (engine::Tween& tween : tweens)
        tween.Kill(false);
    tweens.clear();
    onTransitionComplete = nullptr;
}

bool StageTransitionController::IsPlaying() const {
    // The delay covers the opening pause; after it, the callback still waiting to run marks the
    // moves as in progress.
    return stageTransitionDelay.IsActive() || static_cast<bool>(onTransitionComplete);
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
