// One reward of a completed bookstore section to fly: its icon kind, its amount and the point
// it bursts from (the world position of the slot that shows it).
#pragma once

#include "engine/math/Vector3.h"
#include "game/UI/Feedback/PoolableUIType.h"

namespace korvel::Plovets::UI::Feedback {

struct SectionRewardFeedbackContainer {
    PoolableUIType type = PoolableUIType::Coin;
    int amount = 0;
    engine::Vector3 spawnPos = engine::Vector3::zero();
};

}  // namespace korvel::Plovets::UI::Feedback
