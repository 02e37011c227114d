// The letter indicator on sale: it shows the solution letter of one empty cell.
#pragma once

#include "game/CoreGameplay/Systems/Boosters/BoosterData.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

class LetterIndicatorBooster final : public BoosterData {
public:
    LetterIndicatorBooster() : BoosterData(BoosterType::LetterIndicator) {}
    int Cost() const override { return cost; }

    int cost = 0;

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("cost", cost);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
