// The activity record's own date-time: its signed 64-bit binary form (ticks in bits 0-61,
// kind in bits 62-63), under the activity library's type name.
#pragma once

#include <cstdint>

#include "engine/services/DateTime.h"

namespace korvel::Commons::ActivityTrackerSystem::Data {

struct SerializableDateTime {
    static constexpr const char* TypeName = "korvel.Commons.ActivityTracker.Data.SerializableDateTime";

    std::int64_t binaryValue = 0;

    SerializableDateTime() = default;
    explicit SerializableDateTime(const engine::DateTime& value) : binaryValue(value.ToBinary()) {}

    // Throws std::out_of_range for a stored value with impossible ticks.
    [[nodiscard]] engine::DateTime Value() const { return engine::DateTime::FromBinary(binaryValue); }
    void SetValue(const engine::DateTime& value) { binaryValue = value.ToBinary(); }

    friend bool operator==(const SerializableDateTime&, const SerializableDateTime&) = default;

    template <class V>
    void Fields(V& v) {
        v("binaryValue", binaryValue);
    }
};

}  // namespace korvel::Commons::ActivityTrackerSystem::Data
