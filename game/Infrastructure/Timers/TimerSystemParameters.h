// Settings record of the timer service: how often progress is reported and
// which clock stamps persistent countdowns.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/timersystem/ITimerSystemParameters.h"

namespace korvel::Plovets::Infrastructure {

class TimerSystemParameters final : public korvel::Commons::ISystemParameters,
                                    public korvel::Commons::TimerSystem::ITimerSystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Infrastructure.TimerSystemParameters";

    int tickPeriod = 1;
    bool useRealTimeForPersistence = false;

    int TickPeriod() const override { return tickPeriod; }
    bool UseRealTimeForPersistence() const override { return useRealTimeForPersistence; }

    template <class V>
    void Fields(V& v) {
        v("tickPeriod", tickPeriod);
        v("useRealTimeForPersistence", useRealTimeForPersistence);
    }
};

}  // namespace korvel::Plovets::Infrastructure
