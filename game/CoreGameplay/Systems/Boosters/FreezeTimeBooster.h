// The freeze-time booster on sale: it stops the level clock for a while.
#pragma once

#include "game/CoreGameplay/Systems/Boosters/BoosterData.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

class FreezeTimeBooster final : public BoosterData {
public:
    FreezeTimeBooster() : BoosterData(BoosterType::FreezeTime) {}
    int Cost() const override { return cost; }

    int cost = 0;
    // Seconds the clock stays frozen.
    int duration = 0;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("cost", cost);
        v("duration", duration);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
