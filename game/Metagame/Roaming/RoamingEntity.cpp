// Walking, turning and waiting along the paths.
#include "game/Metagame/Roaming/RoamingEntity.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace korvel::Plovets::Metagame::Roaming {

namespace {

using Space = korvel::Commons::Utility::Spline::BezierSpline::Space;

constexpr float kDegreesPerRadian = 57.29578f;

// Angle between two rotations in degrees, as the turn test measures it.
float AngleBetween(engine::Quaternion a, engine::Quaternion b) {
    const float dot = std::abs(engine::Quaternion::Dot(a, b));
    if (dot > 0.999999f) {
        return 0.0f;
    }
    return 2.0f * std::acos(std::min(dot, 1.0f)) * kDegreesPerRadian;
}

}  // namespace

void RoamingEntity::Setup() {
    animator = GetComponentInChildren<engine::Animator>(true);
    for (const auto& entry : data) {
        if (auto* walked = entry.Get(); walked != nullptr && walked->path.Get() != nullptr) {
            walked->path->UpdateSpline();
        }
    }
    state = RoamingEntityState::Idle;
    TakePath(0);
    if (spline.Get() == nullptr) {
        return;
    }
    transform().SetPosition(WorldPointAt(0.0f));
    // Facing along the path from the start, not turning into it on the first steps.
    UpdatePlayerPositionAndRotation(1.0f / std::max(rotationSpeed, 1e-6f));
}

void RoamingEntity::Initialize() {
    if (isInitialized) {
        return;
    }
    isInitialized = true;
    if (isFtueInterruptable && startInterrupt) {
        startInterrupt([self = engine::Handle<RoamingEntity>(this)] {
            if (auto* entity = self.Get()) {
                entity->StartMoving();
            }
        });
        return;
    }
    StartMoving();
}

void RoamingEntity::Update() { Tick(engine::Time::deltaTime()); }

void RoamingEntity::Tick(float deltaTime) {
    if (spline.Get() == nullptr) {
        return;
    }
    switch (state) {
        case RoamingEntityState::Idle:
            HandleIdleState();
            break;
        case RoamingEntityState::Moving:
            HandleMovingState(deltaTime);
            break;
        case RoamingEntityState::Rotating:
            HandleRotationState(deltaTime);
            break;
        case RoamingEntityState::Animating:
            HandleAnimatingState(deltaTime);
            break;
    }
}

engine::Vector3 RoamingEntity::PathPos() const {
    const auto* walked = currentDataIndex < static_cast<int>(data.size())
                             ? data[static_cast<std::size_t>(currentDataIndex)].Get()
                             : nullptr;
    return walked != nullptr ? walked->transform().position() : engine::Vector3::zero();
}

engine::Vector3 RoamingEntity::WorldPointAt(float distance) const {
    // The spline's world samples already hold the path's position and the
    // world query adds it once more.
    return spline->GetPointAtDistance(distance, Space::World) - PathPos();
}

void RoamingEntity::TakePath(int index) {
    currentDataIndex = index;
    const auto* walked = index < static_cast<int>(data.size())
                             ? data[static_cast<std::size_t>(index)].Get()
                             : nullptr;
    spline = walked != nullptr ? walked->path : engine::Handle<Spline>();
    pathCheckPoints = walked != nullptr ? walked->pathCheckPoints : std::vector<PathCheckpoint>{};
}

void RoamingEntity::HandleMovingState(float deltaTime) {
    if (elapsedDistance < spline->Length()) {
        UpdatePlayerPositionAndRotation(deltaTime);
        elapsedDistance += movementSpeed * deltaTime;
        if (IsOverCheckpoint()) {
            state = RoamingEntityState::Rotating;
        }
        return;
    }
    // The end of the path: on to the next one, or the last one again.
    elapsedDistance = 0.0f;
    currentCheckpoint = 0;
    TakePath(std::min(currentDataIndex + 1, static_cast<int>(data.size()) - 1));
}

void RoamingEntity::UpdatePlayerPositionAndRotation(float deltaTime) {
    transform().SetPosition(WorldPointAt(elapsedDistance));
    engine::Vector3 tangent = spline->GetTangentsAtDistance(elapsedDistance, Space::World);
    engine::Vector3 normal = spline->GetStandardNormalAtDistance(elapsedDistance, Space::World);
    if (tangent.sqrMagnitude() < 1e-10f) {
        tangent = engine::Vector3::forward();
    }
    if (normal.sqrMagnitude() < 1e-10f) {
        normal = engine::Vector3::up();
    }
    RotateTowards(engine::Quaternion::LookRotation(tangent, normal), deltaTime);
}

void RoamingEntity::RotateTowards(engine::Quaternion target, float deltaTime) {
    // Only the heading: the figures stay upright whatever the path's slope.
    float heading = std::fmod(target.eulerAngles().y, 360.0f);
    if (heading < 0.0f) {
        heading += 360.0f;
    }
    transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(),
                                                      engine::Quaternion::Euler(0.0f, heading, 0.0f),
                                                      deltaTime * rotationSpeed));
}

const PathCheckpoint& RoamingEntity::Checkpoint() const {
    return pathCheckPoints[static_cast<std::size_t>(currentCheckpoint) % pathCheckPoints.size()];
}

bool RoamingEntity::IsOverCheckpoint() const {
    // Once every stop of the path is passed, none is looked for until the
    // path starts again: wrapping round to the first would stop the character
    // again at the one it just left when the path has a single stop.
    if (currentCheckpoint >= static_cast<int>(pathCheckPoints.size())) {
        return false;
    }
    const engine::Vector3 stop = WorldPointAt(Checkpoint().length);
    return (stop - transform().position()).magnitude() < CheckpointReach;
}

void RoamingEntity::HandleRotationState(float deltaTime) {
    const PathCheckpoint& checkpoint = Checkpoint();
    const engine::Quaternion target = engine::Quaternion::Euler(checkpoint.targetRotation);
    RotateTowards(target, deltaTime);
    if (AngleBetween(transform().rotation(), target) > TurnedWithinDegrees) {
        return;
    }
    checkpointDuration = checkpoint.waitDuration;
    PlayAnimation(checkpoint.animationName);
    state = RoamingEntityState::Animating;
    currentCheckpoint += 1;
}

void RoamingEntity::HandleAnimatingState(float deltaTime) {
    checkpointDuration -= deltaTime;
    if (checkpointDuration <= 0.0f) {
        state = RoamingEntityState::Moving;
        PlayAnimation(walkAnimationName);
    }
}

void RoamingEntity::PlayAnimation(const std::string& trigger) {
    if (auto* playing = animator.Get()) {
        playing->SetTrigger(trigger);
    }
}

}  // namespace korvel::Plovets::Metagame::Roaming
