// Rewards by finishing place (index 0 first); the list's length is the
// number of rewarded places.
#pragma once

#include <vector>
#include "commons/fakeracesystem/FakeRaceRewardDatum.h"

namespace korvel::Commons::FakeRaceSystem {

struct FakeRaceRewardData {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.FakeRaceRewardData";

    std::vector<FakeRaceRewardDatum> participantRewards;

    template <class V>
    void Fields(V& v) {
        v("participantRewards", participantRewards);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
