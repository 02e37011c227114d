// One request for a burst of reward icons: the kind, the flow it belongs to, where it
// bursts (zero: around the spawner's parent), the amount it stands for and, for a reward
// multiplied by a video, the multiplier and the second wave's settings.
#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "game/UI/Feedback/PoolableUISpawnerSettings.h"
#include "game/UI/Feedback/PoolableUIType.h"
#include "game/UI/Feedback/RewardSource.h"

namespace korvel::Plovets::UI::Feedback {

struct PoolableUISpawnerParameters {
    // None: the display panel's settings for the kind.
    std::shared_ptr<const PoolableUISpawnerSettings> defaultSettings;
    std::shared_ptr<const PoolableUISpawnerSettings> multiplierSettings;
    PoolableUIType type = PoolableUIType::Coin;
    RewardSource rewardSource = RewardSource::LevelEnd;
    engine::Vector3 spawnPos = engine::Vector3::zero();
    bool isPremium = false;
    int multiplier = 1;
    int totalAmount = 0;
};

}  // namespace korvel::Plovets::UI::Feedback
