// The device clock of a desktop: the system clock, the process's time zone
// (TZ) and the boot-time clock, which keeps counting while suspended.
#pragma once

#include "engine/services/IDeviceClock.h"

namespace engine {

class DesktopDeviceClock final : public IDeviceClock {
public:
    DesktopDeviceClock() = default;
    DesktopDeviceClock(const DesktopDeviceClock&) = delete;
    DesktopDeviceClock& operator=(const DesktopDeviceClock&) = delete;

    DateTime UtcNow() const override;
    DateTime ToLocal(const DateTime& utc) const override;
    double SteadySeconds() const override;
};

}  // namespace engine
