// The block placer on sale: it puts one staged piece onto the grid where it belongs.
#pragma once

#include "game/CoreGameplay/Systems/Boosters/BoosterData.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

class BlockPlacerBooster final : public BoosterData {
public:
    BlockPlacerBooster() : BoosterData(BoosterType::BlockPlacer) {}
    int Cost() const override { return cost; }

    int cost = 0;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("cost", cost);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
