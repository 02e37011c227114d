// One reward of a finishing place: a reward name and its amount.
#pragma once

#include <cstdint>
#include <string>

namespace korvel::Commons::FakeRaceSystem {

struct FakeRaceReward {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.FakeRaceReward";

    std::string rewardName;
    std::int32_t amount = 0;

    template <class V>
    void Fields(V& v) {
        v("rewardName", rewardName);
        v("amount", amount);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
