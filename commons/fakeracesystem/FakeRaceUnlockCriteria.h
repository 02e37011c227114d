// What unlocks a race, for the game "Level_" and a level number.
#pragma once

#include <string>

namespace korvel::Commons::FakeRaceSystem {

struct FakeRaceUnlockCriteria {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.FakeRaceUnlockCriteria";

    std::string unlockCriteria;

    template <class V>
    void Fields(V& v) {
        v("unlockCriteria", unlockCriteria);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
