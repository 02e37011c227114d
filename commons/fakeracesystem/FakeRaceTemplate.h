// A race template with what unlocks it.
#pragma once

#include "commons/fakeracesystem/FakeRaceSpawnerParameters.h"
#include "commons/fakeracesystem/FakeRaceUnlockCriteria.h"

namespace korvel::Commons::FakeRaceSystem {

// Pairs what runs a race with the text that unlocks it; FakeRaceSystem passes only the initial
// template's criteria to the unlock provider, and does so during Initialize.
struct FakeRaceTemplate {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.FakeRaceTemplate";

    FakeRaceSpawnerParameters parameters;
    FakeRaceUnlockCriteria unlockCriteria;

    template <class V>
    void Fields(V& v) {
        v("parameters", parameters);
        v("unlockCriteria", unlockCriteria);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
