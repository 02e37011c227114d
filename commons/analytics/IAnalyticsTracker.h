// The sink of analytics events: a name, a class number (every event of the
// game has class 0) and optional parameters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commons/analytics/AnalyticsParameter.h"

namespace korvel::Commons::Analytics {

class IAnalyticsTracker {
public:
    virtual ~IAnalyticsTracker() = default;
    virtual void LogEvent(const std::string& eventID, std::uint16_t eventClass) = 0;
    virtual void LogEvent(const std::string& eventID, std::uint16_t eventClass,
                          const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace korvel::Commons::Analytics
