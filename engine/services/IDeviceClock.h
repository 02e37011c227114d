// The device's own clock: wall-clock UTC time, the local time zone, and a
// steady count of real seconds that keeps running while the device sleeps.
// Game code asks this service instead of the system clock so tests can set
// the time.
#pragma once

#include "engine/services/DateTime.h"

namespace engine {

class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;
    // Current UTC time as the device believes it.
    virtual DateTime UtcNow() const = 0;
    // Converts a UTC time into the device's local time zone (kind Local).
    virtual DateTime ToLocal(const DateTime& utc) const = 0;
    // Seconds since an arbitrary start; never goes back and counts sleep.
    virtual double SteadySeconds() const = 0;
};

}  // namespace engine
