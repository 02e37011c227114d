// Where the booster system reports every booster sold.
#pragma once

#include "game/CoreGameplay/Systems/Boosters/BoosterType.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

class IBoosterSystemAnalytics {
public:
    virtual ~IBoosterSystemAnalytics() = default;
    // coinUsed: paid with its currency rather than a token.
    virtual void BoosterUsed(BoosterType type, bool coinUsed) = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
