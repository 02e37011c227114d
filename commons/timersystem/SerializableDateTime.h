// The timer records keep their times in the save store's SerializableDateTime;
// this converts between it and engine::DateTime.
#pragma once

#include "commons/Persistence/SerializableDateTime.h"
#include "engine/services/DateTime.h"

namespace korvel::Commons::TimerSystem {

using SerializableDateTime = korvel::Commons::SerializableDateTime;

struct DateTimeConversion {
    static SerializableDateTime ToSerializable(const engine::DateTime& value) {
        return SerializableDateTime{value.ToBinary()};
    }
    // Throws std::out_of_range for a stored value with impossible ticks.
    static engine::DateTime ToDateTime(const SerializableDateTime& value) {
        return engine::DateTime::FromBinary(value.binaryValue);
    }
};

}  // namespace korvel::Commons::TimerSystem
