// An authored spawn point for one icon kind: where a bundle's burst of that kind starts.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/UI/Feedback/PoolableUIType.h"

namespace korvel::Plovets::UI::Feedback {

struct PoolableRewardContainer {
    PoolableUIType type = PoolableUIType::Coin;
    engine::Handle<engine::Transform> spawnPos;
};

}  // namespace korvel::Plovets::UI::Feedback
