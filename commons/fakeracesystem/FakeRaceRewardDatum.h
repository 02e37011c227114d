// Everything one finishing place is given.
#pragma once

#include <vector>
#include "commons/fakeracesystem/FakeRaceReward.h"

namespace korvel::Commons::FakeRaceSystem {

// Lets one place earn several rewards at once; the entry's index in participantRewards is the
// zero-based rank that FakeRaceSystem looks it up by.
struct FakeRaceRewardDatum {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.FakeRaceRewardDatum";

    std::vector<FakeRaceReward> rewards;

    template <class V>
    void Fields(V& v) {
        v("rewards", rewards);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
