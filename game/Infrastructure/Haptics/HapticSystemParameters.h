// Settings record of the haptic queue: the least spacing between two plays
// and the longest a queued request may wait.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::Infrastructure {

class HapticSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Infrastructure.HapticSystemParameters";

    float leastConsecutiveTimeToTrigger = 0.01f;  // seconds
    float greatestLatency = 1.0f;                 // seconds

    template <class V>
    void Fields(V& v) {
        v("leastConsecutiveTimeToTrigger", leastConsecutiveTimeToTrigger);
        v("greatestLatency", greatestLatency);
    }
};

}  // namespace korvel::Plovets::Infrastructure
