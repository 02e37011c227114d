// Provider look-up and event forwarding of the fan-out.
#include "commons/analytics/Analytics.h"

#include "commons/support/SupportSystem.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::Analytics {

using Utility::Debug::DebugWrapper;

// Resolves provider names into trackers once, during construction, then hands each event to those
// trackers in the order of the name list. A name whose look-up gives a null pointer is left out
// with a warning. Both LogEvent overloads walk the same list and differ only in whether parameters
// are passed on; without a name list trackers_ stays unset and they return at once.
Analytics::Analytics(const std::optional<std::vector<std::string>>& analyticsSystems,
                     const Support::SupportSystem& support, bool isDebugging)
    : isDebugging_(isDebugging) {
    if (!analyticsSystems) {
        DebugWrapper::LogWarning(
            "<color=cyan>[Analytics] No analytic system provided. Will only display stub "
            "messages.</color>");
        return;
    }
    std::vector<std::shared_ptr<IAnalyticsTracker>> trackers;
    for (const auto& name : *analyticsSystems) {
        // Names are not deduplicated: one listed twice and found both times receives each event
        // twice.
        if (auto tracker = support.GetSystem<IAnalyticsTracker>(name)) {
            trackers.push_back(std::move(tracker));
        } else {
            DebugWrapper::LogWarning("[Analytics] Unable to connect to system: " + name);
        }
    }
    // Assigned even when no name resolved; the vector is then empty and TrackerCount gives 0, the
    // same as with no list.
    trackers_ = std::move(trackers);
}

void Analytics::LogEvent(const std::string& eventID, std::uint16_t eventClass) {
    if (!trackers_) {
        return;
    }
    for (const auto& tracker : *trackers_) {
        tracker->LogEvent(eventID, eventClass);
    }
}

void Analytics::LogEvent(const std::string& eventID, std::uint16_t eventClass,
                         const std::vector<AnalyticsParameter>& parameters) {
    if (!trackers_) {
        return;
    }
    for (const auto& tracker : *trackers_) {
        tracker->LogEvent(eventID, eventClass, parameters);
    }
}

}  // namespace korvel::Commons::Analytics
