// What the timer service reads from its settings record.
#pragma once

namespace korvel::Commons::TimerSystem {

class ITimerSystemParameters {
public:
    virtual ~ITimerSystemParameters() = default;
    // Frames between progress reports; at least 1.
    virtual int TickPeriod() const = 0;
    // Take persistent start times from the trusted clock, not the device's.
    virtual bool UseRealTimeForPersistence() const = 0;
};

}  // namespace korvel::Commons::TimerSystem
