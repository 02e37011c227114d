// How one reward name shows on a chip: its icon and amount format (an amount
// in seconds shows as minutes and seconds; an icon-only reward has no text).
#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

struct RewardRepresentationData {
    std::string rewardName;
    std::string rewardFormat;
    bool isTime = false;
    bool isIconOnly = false;
    engine::SpriteRef icon;
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
