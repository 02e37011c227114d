// A character that walks the bookstore: along each of its paths in turn (the
// last one again and again), stopping at every checkpoint to turn to the
// checkpoint's heading, play its animation and wait, then walking on. It
// stands still at the start of its first path until the bookstore wakes it
// (Initialize); a tutorial may hold that start back. Walking, turning and
// waiting all run on game time, so they stop while the game is paused.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Animator.h"
#include "game/Metagame/Roaming/RoamingEntityPath.h"
#include "game/Metagame/Roaming/RoamingEntityState.h"

namespace korvel::Plovets::Metagame::Roaming {

class RoamingEntity final : public engine::Component {
public:
    using Spline = korvel::Commons::Utility::Spline::BezierSpline;
    // Given the rest of the start; runs it now or keeps it for a tutorial.
    using StartInterrupt = std::function<void(std::function<void()>)>;

    // How close the character must come to a checkpoint to stop there.
    static constexpr float CheckpointReach = 0.2f;
    // Turned this close to a checkpoint's heading, the character plays and waits.
    static constexpr float TurnedWithinDegrees = 5.0f;

    std::vector<engine::Handle<RoamingEntityPath>> data;
    float movementSpeed = 0.0f;
    float rotationSpeed = 5.0f;
    std::string walkAnimationName = "Walking";
    bool isFtueInterruptable = false;
    // Where an interruptable character hands its start; none: it starts at once.
    StartInterrupt startInterrupt;

    // Samples every path and stands the character at the start of the first.
    // Called once its paths are in `data`; the scene's builder does it.
    void Setup();
    // The bookstore wakes its characters with this; only the first call counts.
    void Initialize();
    void StartMoving() { state = RoamingEntityState::Moving; }
    // One frame of `deltaTime` game seconds.
    void Tick(float deltaTime);

    [[nodiscard]] RoamingEntityState State() const { return state; }
    [[nodiscard]] int CurrentDataIndex() const { return currentDataIndex; }
    [[nodiscard]] float ElapsedDistance() const { return elapsedDistance; }
    [[nodiscard]] int CurrentCheckpoint() const { return currentCheckpoint; }
    [[nodiscard]] float CheckpointDuration() const { return checkpointDuration; }
    [[nodiscard]] bool IsInitialized() const { return isInitialized; }
    // World position of the current path's object.
    [[nodiscard]] engine::Vector3 PathPos() const;

protected:
    void Update() override;

private:
    void HandleIdleState() {}
    void HandleMovingState(float deltaTime);
    void HandleRotationState(float deltaTime);
    void HandleAnimatingState(float deltaTime);
    void UpdatePlayerPositionAndRotation(float deltaTime);
    void RotateTowards(engine::Quaternion target, float deltaTime);
    [[nodiscard]] bool IsOverCheckpoint() const;
    [[nodiscard]] const PathCheckpoint& Checkpoint() const;
    // The true world point at a distance along the current path.
    [[nodiscard]] engine::Vector3 WorldPointAt(float distance) const;
    void TakePath(int index);
    void PlayAnimation(const std::string& trigger);

    engine::Handle<Spline> spline;
    std::vector<PathCheckpoint> pathCheckPoints;
    engine::Handle<engine::Animator> animator;
    RoamingEntityState state = RoamingEntityState::Idle;
    int currentDataIndex = 0;
    float elapsedDistance = 0.0f;
    int currentCheckpoint = 0;
    float checkpointDuration = 0.0f;
    bool isInitialized = false;
};

}  // namespace korvel::Plovets::Metagame::Roaming
