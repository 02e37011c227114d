// A date-time as saved records hold it: its signed 64-bit binary form
// (ticks in bits 0-61, kind in bits 62-63).
#pragma once

#include <cstdint>

#include "engine/services/DateTime.h"

namespace korvel::Commons::TimerSystem {

struct SerializableDateTime {
    static constexpr const char* TypeName = "korvel.Commons.TimerSystem.SerializableDateTime";

    std::int64_t binaryValue = 0;

    SerializableDateTime() = default;
    explicit SerializableDateTime(const engine::DateTime& value) : binaryValue(value.ToBinary()) {}

    // Throws std::out_of_range for a stored value with impossible ticks.
    engine::DateTime Value() const { return engine::DateTime::FromBinary(binaryValue); }
    void SetValue(const engine::DateTime& value) { binaryValue = value.ToBinary(); }

    template <class V>
    void Fields(V& v) {
        v("binaryValue", binaryValue);
    }
};

// Conversions for code that reads better as free functions.
struct DateTimeConversion {
    static SerializableDateTime ToSerializable(const engine::DateTime& value) {
        return SerializableDateTime(value);
    }
    // Throws std::out_of_range for a stored value with impossible ticks.
    static engine::DateTime ToDateTime(const SerializableDateTime& value) { return value.Value(); }
};

}  // namespace korvel::Commons::TimerSystem
