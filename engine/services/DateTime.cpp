// Calendar arithmetic for DateTime, on the proleptic Gregorian calendar.
#include "engine/services/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace engine {

namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kEpochDays = DateTime::UnixEpochTicks / DateTime::TicksPerDay;

// Ticks are never negative here, because the constructor refuses them, so the truncating division
// counts whole days. Tick 0 is day 0, which less the 719162 epoch days lands on 0001-01-01.
year_month_day CivilFromTicks(std::int64_t ticks) {
    const std::int64_t dayNumber = ticks / DateTime::TicksPerDay;
    return year_month_day{sys_days{days{dayNumber - kEpochDays}}};
}

// Reads exactly count digits, with no sign or blanks. pos and out change only on success, so after
// a failure the caller still stands where it was.
bool ReadInt(std::string_view text, std::size_t& pos, std::size_t count, int& out) {
    if (pos + count > text.size()) {
        return false;
    }
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += count;
    out = value;
    return true;
}

// Steps over c if it comes next and otherwise leaves pos alone, which lets callers try
// alternatives in turn or treat a character as optional.
bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

// The range check behind the factories and arithmetic below: they build their result through here,
// so a sum that leaves the calendar throws instead of yielding a bad date.
DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks) {
        throw std::out_of_range("[DateTime] ticks out of range: " + std::to_string(ticks));
    }
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind, int millisecond) {
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                             std::chrono::day{unsigned(day)}};
    // ok() knows month lengths and leap years, so 2023-02-29 fails here. Second 60 is refused too:
    // leap seconds have no tick of their own.
    if (!ymd.ok() || year < 1 || year > 9999 || hour < 0 || hour > 23 || minute < 0 ||
        minute > 59 || second < 0 || second > 59 || millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("[DateTime] invalid date or time");
    }
    // sys_days counts from 1970, so the epoch days shift it to year 1: 1970-01-01 gives 0 +
    // 719162, and at midnight exactly UnixEpochTicks.
    const std::int64_t dayNumber = sys_days{ymd}.time_since_epoch().count() + kEpochDays;
    const std::int64_t ticks = dayNumber * TicksPerDay +
                               (std::int64_t{hour} * 3600 + minute * 60 + second) * TicksPerSecond +
                               std::int64_t{millisecond} * 10'000;
    return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t ms, DateTimeKind kind) {
    return DateTime(UnixEpochTicks + ms * 10'000, kind);
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TicksPerDay, kind_);
}

// Negative seconds go back in time. Rounding to the nearest tick matters because the cast
// truncates, and a product just below a whole number would lose a tick.
DateTime DateTime::AddSeconds(double seconds) const {
    const double delta = std::round(seconds * double(TicksPerSecond));
    return DateTime(ticks_ + static_cast<std::int64_t>(delta), kind_);
}

// Subtracts as integers first: present-day tick counts are too large for a double to hold exactly,
// so converting each one beforehand would lose the low ticks.
double DateTime::SecondsSince(const DateTime& other) const {
    return double(ticks_ - other.ticks_) / double(TicksPerSecond);
}

// One tick before 1970 gives -((1 + 9999) / 10000) = -1, where plain division would give 0.
std::int64_t DateTime::UnixMilliseconds() const {
    const std::int64_t diff = ticks_ - UnixEpochTicks;
    // Floor division, so times before 1970 round toward the past.
    return diff >= 0 ? diff / 10'000 : -((-diff + 9'999) / 10'000);
}

int DateTime::Year() const {
    return int(CivilFromTicks(ticks_).year());
}
int DateTime::Month() const {
    return int(unsigned(CivilFromTicks(ticks_).month()));
}
int DateTime::Day() const {
    return int(unsigned(CivilFromTicks(ticks_).day()));
}
int DateTime::Hour() const {
    return int((ticks_ % TicksPerDay) / (TicksPerSecond * 3600));
}
// A day is a whole number of hours, so the remainder within the hour can be taken straight from
// the full count; Second does the same with minutes.
int DateTime::Minute() const {
    return int((ticks_ % (TicksPerSecond * 3600)) / (TicksPerSecond * 60));
}
int DateTime::Second() const {
    return int((ticks_ % (TicksPerSecond * 60)) / TicksPerSecond);
}

// MaxTicks is below 2^62, so the ticks never reach the kind bits. A Local time sets bit 63 and
// therefore comes out negative.
std::int64_t DateTime::ToBinary() const {
    const auto kindBits = static_cast<std::uint64_t>(kind_) << 62;
    return static_cast<std::int64_t>(kindBits | static_cast<std::uint64_t>(ticks_));
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    // Unsigned, so that the shift brings in zeros; a negative value would otherwise spread its
    // sign bit into the kind.
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto kindValue = static_cast<int>(bits >> 62);
    const auto ticks = static_cast<std::int64_t>(bits & 0x3FFF'FFFF'FFFF'FFFFull);
    // A local time stored by .NET marks kind 2 (and 3 for the ambiguous hour).
    const DateTimeKind kind = kindValue == 1   ? DateTimeKind::Utc
                              : kindValue >= 2 ? DateTimeKind::Local
                                               : DateTimeKind::Unspecified;
    return DateTime(ticks, kind);
}

std::string DateTime::ToIsoString() const {
    // The longest text is 28 characters with its "Z", plus the terminator. Local and Unspecified
    // times get no suffix, so ParseIsoUtc would read their text as UTC.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld%s", Year(), Month(),
                  Day(), Hour(), Minute(), Second(),
                  static_cast<long long>(ticks_ % TicksPerSecond),
                  kind_ == DateTimeKind::Utc ? "Z" : "");
    return buffer;
}

std::optional<DateTime> DateTime::ParseIsoUtc(std::string_view text) {
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadInt(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadInt(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadInt(text, pos, 2, day)) {
        return std::nullopt;
    }
    if (!Expect(text, pos, 'T') && !Expect(text, pos, ' ')) {
        return std::nullopt;
    }
    if (!ReadInt(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadInt(text, pos, 2, minute)) {
        return std::nullopt;
    }
    // Seconds may be left out: "12:30" keeps second at 0, but a colon must be followed by two
    // digits.
    if (Expect(text, pos, ':') && !ReadInt(text, pos, 2, second)) {
        return std::nullopt;
    }
    std::int64_t fractionTicks = 0;
    if (Expect(text, pos, '.')) {
        // The first digit is worth 1,000,000 ticks and each later one a tenth of that, so ".25"
        // gives 2,000,000 + 500,000. After seven digits scale is 0, and further digits are read
        // but add nothing.
        std::int64_t scale = TicksPerSecond / 10;
        std::size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            fractionTicks += (text[pos] - '0') * scale;
            scale /= 10;
            ++pos;
            ++digits;
        }
        if (digits == 0) {
            return std::nullopt;
        }
    }
    std::int64_t offsetSeconds = 0;
    if (Expect(text, pos, 'Z') || Expect(text, pos, 'z')) {
        // already UTC
    } else if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        const int sign = text[pos] == '-' ? -1 : 1;
        ++pos;
        int offH = 0, offM = 0;
        if (!ReadInt(text, pos, 2, offH)) {
            return std::nullopt;
        }
        // The result is ignored on purpose: "+0200" is read like "+02:00". The minutes are
        // required, so "+02" alone fails.
        Expect(text, pos, ':');
        if (!ReadInt(text, pos, 2, offM) || offH > 14 || offM > 59) {
            return std::nullopt;
        }
        // The offset is how far the written time is ahead of UTC, so it is subtracted below:
        // 12:00+02:00 has 7200 seconds and becomes 10:00 UTC.
        offsetSeconds = sign * (offH * 3600 + offM * 60);
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    // The digits may still spell an impossible date, such as month 13, or the offset may push the
    // result out of range, as in 0001-01-01T00:00+01:00. Both throw, and the caller gets nothing
    // instead.
    try {
        const DateTime local =
            FromParts(year, month, day, hour, minute, second, DateTimeKind::Utc, 0);
        const std::int64_t ticks = local.Ticks() + fractionTicks - offsetSeconds * TicksPerSecond;
        return DateTime(ticks, DateTimeKind::Utc);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace engine
