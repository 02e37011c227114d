// A bought booster as announced to the level: which kind it is. The booster system adds
// its price and stock.
#pragma once

#include "game/CoreGameplay/Systems/Boosters/BoosterType.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

struct BoosterData {
    BoosterType type = BoosterType::BlockPlacer;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
