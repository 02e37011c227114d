// A calendar date and time counted in 100-nanosecond ticks since
// 0001-01-01 00:00:00, with a kind saying whether it is UTC, local or
// unspecified. Save records keep it in its 64-bit binary form, so the tick
// count and kind bits must match what the original game stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    // Throws std::out_of_range when ticks lie outside 0001-01-01 .. 9999-12-31.
    DateTime(std::int64_t ticks, DateTimeKind kind);
    // Throws std::out_of_range for an impossible calendar date.
    static DateTime FromParts(int year, int month, int day, int hour, int minute, int second,
                              DateTimeKind kind, int millisecond = 0);
    static DateTime FromUnixMilliseconds(std::int64_t ms, DateTimeKind kind);

    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }
    // Midnight of the same day, same kind.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const;
    DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }
    // Seconds from other to this, kinds ignored.
    double SecondsSince(const DateTime& other) const;
    std::int64_t UnixMilliseconds() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    // The 64-bit binary form: ticks in bits 0-61, kind in bits 62-63.
    std::int64_t ToBinary() const;
    // Throws std::out_of_range for a value whose ticks are out of range.
    static DateTime FromBinary(std::int64_t binary);

    // ISO 8601 text "YYYY-MM-DDTHH:MM:SS.fffffff", with "Z" for UTC.
    std::string ToIsoString() const;
    // Reads ISO 8601 date-times as the time services send them: a date, "T"
    // or a blank, a time with optional fraction, and an optional "Z" or
    // +hh:mm / -hh:mm offset. Text without an offset is taken as UTC; with
    // one it is converted to UTC. Returns nothing for text it cannot read.
    static std::optional<DateTime> ParseIsoUtc(std::string_view text);

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
