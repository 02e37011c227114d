// One participant of the running race as saved ("Player" / "You" for
// the player): progress in levels won, 0-based place and when the
// progress was reached.
#pragma once

#include <cstdint>
#include <string>
#include "commons/timersystem/SerializableDateTime.h"

namespace korvel::Commons::FakeRaceSystem {

struct RaceParticipantPersistence {
    static constexpr const char* TypeName = "korvel.Commons.FakeRaceSystem.RaceParticipantPersistence";

    std::string name;
    std::string uiName;
    std::int32_t uiIconIndex = 0;
    std::int32_t progress = 0;
    std::int32_t ranking = 0;
    TimerSystem::SerializableDateTime progressTime;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("uiName", uiName);
        v("uiIconIndex", uiIconIndex);
        v("progress", progress);
        v("ranking", ranking);
        v("progressTime", progressTime);
    }
};

}  // namespace korvel::Commons::FakeRaceSystem
