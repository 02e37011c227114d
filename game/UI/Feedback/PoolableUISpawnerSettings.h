// How one kind of reward icon bursts and flies: its pool, the timing curves of spawning and
// batching, the scatter radius, the flight paths, durations, pauses and easing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/tween/Easing.h"
#include "game/UI/Feedback/PathContainer.h"
#include "game/UI/Feedback/PoolableUIType.h"

namespace korvel::Plovets::UI::Feedback {

// Carries the tuning that a burst reads while it spawns and flies its icons. The members are
// public with defaults, so an author can fill in only what differs; the spawner then holds the
// settings through a shared pointer to const and reads them through the accessors. Nothing here
// checks or clamps a value.
struct PoolableUISpawnerSettings {
    PoolableUIType type = PoolableUIType::Coin;
    // Names the pool the icons are taken from, so it has to match a registered pool such as
    // "coin".
    std::string poolableId;
    engine::AnimationCurve spawnCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    std::vector<PathContainer> pathContainers;
    float initialDelayForSpawn = 0.15f;
    float spawnRadius = 0.3f;
    float minDelayBeforeMovement = 0.0f;
    float maxDelayBeforeMovement = 0.0f;
    engine::AnimationCurve moveCurve = engine::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    // Upper limit of one batch; the move curve picks a size from 1 up to it. With full batches of
    // 10, a burst of 50 icons leaves in 5 batches.
    int coinAmountToMove = 10;
    // Equal bounds leave a range of no width: with both at 0.5, no other duration lies between
    // them.
    float minMoveDuration = 0.5f;
    float maxMoveDuration = 0.5f;
    float minDelayForNextCurrencyMovement = 0.0f;
    float maxDelayForNextCurrencyMovement = 0.0f;
    engine::Ease movementEase = engine::Ease::Linear;

    [[nodiscard]] PoolableUIType Type() const { return type; }
    // Returns a reference into this object, so it is valid only while the settings are alive.
    [[nodiscard]] const std::string& PoolableId() const { return poolableId; }
    [[nodiscard]] const engine::AnimationCurve& SpawnCurve() const { return spawnCurve; }
    [[nodiscard]] const std::vector<PathContainer>& PathContainers() const { return pathContainers; }
    [[nodiscard]] float InitialDelayForSpawn() const { return initialDelayForSpawn; }
    [[nodiscard]] float SpawnRadius() const { return spawnRadius; }
    [[nodiscard]] float MinDelayBeforeMovement() const { return minDelayBeforeMovement; }
    [[nodiscard]] float MaxDelayBeforeMovement() const { return maxDelayBeforeMovement; }
    [[nodiscard]] const engine::AnimationCurve& MoveCurve() const { return moveCurve; }
    [[nodiscard]] int CoinAmountToMove() const { return coinAmountToMove; }
    [[nodiscard]] float MinMoveDuration() const { return minMoveDuration; }
    [[nodiscard]] float MaxMoveDuration() const { return maxMoveDuration; }
    [[nodiscard]] float MinDelayForNextCurrencyMovement() const {
        return minDelayForNextCurrencyMovement;
    }
    [[nodiscard]] float MaxDelayForNextCurrencyMovement() const {
        return maxDelayForNextCurrencyMovement;
    }
    [[nodiscard]] engine::Ease MovementEase() const { return movementEase; }
};

}  // namespace korvel::Plovets::UI::Feedback
