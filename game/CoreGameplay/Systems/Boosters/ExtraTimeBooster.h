// The extra-time booster on sale: it adds seconds to the level's remaining time.
#pragma once

#include "game/CoreGameplay/Systems/Boosters/BoosterData.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

class ExtraTimeBooster final : public BoosterData {
public:
    ExtraTimeBooster() : BoosterData(BoosterType::ExtraTime) {}
    int Cost() const override { return cost; }

    int cost = 0;
    // Seconds added to the level's remaining time.
    int extraTime = 0;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("cost", cost);
        v("extraTime", extraTime);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
