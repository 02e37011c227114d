// System-clock reads for the desktop build.
#include "engine/services/DesktopDeviceClock.h"

#include <chrono>
#include <ctime>

namespace engine {

// Reads wall time in whole milliseconds as UTC, shifts it to local time on request, and offers a
// separate steady count for measuring intervals.
DateTime DesktopDeviceClock::UtcNow() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    return DateTime::FromUnixMilliseconds(ms, DateTimeKind::Utc);
}

DateTime DesktopDeviceClock::ToLocal(const DateTime& utc) const {
    const std::int64_t ms = utc.UnixMilliseconds();
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The zone's offset at that very moment, daylight saving included; adding it to the ticks
    // keeps the fraction of a second.
    const std::int64_t offsetSeconds = local.tm_gmtoff;
    return DateTime(utc.Ticks() + offsetSeconds * DateTime::TicksPerSecond, DateTimeKind::Local);
}

// Only differences between two readings mean anything.
double DesktopDeviceClock::SteadySeconds() const {
    timespec ts{};
#ifdef CLOCK_BOOTTIME
    clock_gettime(CLOCK_BOOTTIME, &ts);
#else
    clock_gettime(CLOCK_MONOTONIC, &ts);
#endif
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

}  // namespace engine
