// The saved part of a persistent countdown: its id and when it started.
#pragma once

#include <string>
#include <string_view>

#include "commons/timersystem/SerializableDateTime.h"

namespace korvel::Commons::TimerSystem {

struct PersistentTimerRecord {
    static constexpr std::string_view TypeName = "korvel.Commons.TimerSystem.PersistentTimerRecord";

    std::string id;
    SerializableDateTime startTime;

    PersistentTimerRecord() = default;
    PersistentTimerRecord(std::string timerId, const engine::DateTime& start)
        : id(std::move(timerId)), startTime(DateTimeConversion::ToSerializable(start)) {}

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("startTime", startTime);
    }
};

}  // namespace korvel::Commons::TimerSystem
