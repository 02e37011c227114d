// The saved record of every persistent countdown.
#pragma once

#include <string_view>
#include <vector>

#include "commons/timersystem/PersistentTimerRecord.h"

namespace korvel::Commons::TimerSystem {

// Holds the records in one list and hands it to a visitor under a fixed name, so the same Fields
// template serves different visitor types.
struct TimerSystemPersistenceData {
    static constexpr const char* TypeName = "korvel.Commons.TimerSystem.TimerSystemPersistenceData";

    std::vector<PersistentTimerRecord> persistentTimersData;

    template <class V>
    void Fields(V& v) {
        v("persistentTimersData", persistentTimersData);
    }
};

}  // namespace korvel::Commons::TimerSystem
