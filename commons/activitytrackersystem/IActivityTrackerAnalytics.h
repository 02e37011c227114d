// Receiver of the previous session's report.
#pragma once

#include "engine/services/DateTime.h"

namespace korvel::Commons::ActivityTrackerSystem {

class IActivityTrackerAnalytics {
public:
    virtual ~IActivityTrackerAnalytics() = default;
    // sessionTime: whole seconds from start to end.
    virtual void LogSessionTime(const engine::DateTime& startTime, const engine::DateTime& endTime,
                                int sessionTime) = 0;
};

}  // namespace korvel::Commons::ActivityTrackerSystem
