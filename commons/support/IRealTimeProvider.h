// The trusted clock: the current time as taken from a web time service at
// start-up, moved on by the real time elapsed since, so that changing the
// device's clock does not move it.
#pragma once

#include "engine/services/DateTime.h"

namespace korvel::Commons::Support {

class IRealTimeProvider {
public:
    virtual ~IRealTimeProvider() = default;
    virtual engine::DateTime UTCNow() const = 0;
    // Midnight UTC of UTCNow's day.
    virtual engine::DateTime UTCToday() const = 0;
    // UTCNow in the device's time zone.
    virtual engine::DateTime LocalNow() const = 0;
    // Midnight of LocalNow's day.
    virtual engine::DateTime LocalToday() const = 0;
};

}  // namespace korvel::Commons::Support
