// A bought booster as announced to the level: which kind it is. The booster system adds
// its price and stock.
#pragma once

#include "game/CoreGameplay/Systems/Boosters/BoosterType.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

struct BoosterData {
    BoosterType type = BoosterType::BlockPlacer;
    // Seconds an extra-time booster adds to a timed level's clock.
    int extraTime = 0;
    // Seconds a freeze-time booster holds the clock.
    int duration = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
