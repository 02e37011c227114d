// A date-time kept in saved records as its signed 64-bit binary form: ticks of
// 100 ns since 0001-01-01 00:00:00 in bits 0 to 61, the kind in bits 62 and 63
// (0 unspecified, 1 UTC, 2 local). Saved as a class with the one field
// `binaryValue`, so files written by the original game read back unchanged.
#pragma once

#include <cstdint>
#include <string_view>

namespace korvel::Commons {

struct SerializableDateTime {
    static constexpr std::string_view TypeName = "korvel.Commons.TimerSystem.SerializableDateTime";

    enum class DateTimeKind : std::int32_t { Unspecified = 0, Utc = 1, Local = 2 };
    static constexpr std::int64_t TicksMask = 0x3FFFFFFFFFFFFFFFLL;

    std::int64_t binaryValue = 0;

    static SerializableDateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Utc) {
        const auto bits = (static_cast<std::uint64_t>(ticks) & TicksMask) |
                          (static_cast<std::uint64_t>(kind) << 62);
        return {static_cast<std::int64_t>(bits)};
    }
    std::int64_t Ticks() const { return binaryValue & TicksMask; }
    DateTimeKind Kind() const {
        return static_cast<DateTimeKind>(static_cast<std::uint64_t>(binaryValue) >> 62);
    }

    template <class V>
    void Fields(V& v) {
        v("binaryValue", binaryValue);
    }
    bool operator==(const SerializableDateTime&) const = default;
};

}  // namespace korvel::Commons
