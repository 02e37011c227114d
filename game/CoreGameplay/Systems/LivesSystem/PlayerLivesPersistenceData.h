// The saved lives record: the count, the start of the running refill period and the last
// infinite period.
#pragma once

#include <cstdint>

#include "commons/timersystem/SerializableDateTime.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

struct PlayerLivesPersistenceData {
    static constexpr const char* TypeName =
        "korvel.Plovets.CoreGameplay.Systems.LivesSystem.PlayerLivesPersistenceData";

    std::int32_t Lives = 0;
    // UTC.
    korvel::Commons::TimerSystem::SerializableDateTime TimerStartTime;
    // UTC.
    korvel::Commons::TimerSystem::SerializableDateTime InfiniteLivesTimerStartTime;
    // Seconds from InfiniteLivesTimerStartTime.
    std::int32_t InfiniteLivesDuration = 0;

    template <class V>
    void Fields(V& v) {
        v("Lives", Lives);
        v("TimerStartTime", TimerStartTime);
        v("InfiniteLivesTimerStartTime", InfiniteLivesTimerStartTime);
        v("InfiniteLivesDuration", InfiniteLivesDuration);
    }
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
