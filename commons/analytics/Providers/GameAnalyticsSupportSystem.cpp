// The game-analytics provider over its event file.
#include "commons/analytics/Providers/GameAnalyticsSupportSystem.h"

#include "commons/analytics/AnalyticsTools.h"

namespace korvel::Commons::Analytics::Providers {

// Writes events of any class to an event file, with parameters as a JSON object. Init stores the
// callback first because OnInitialized runs within the same call and uses it up; sessionStarted_
// is set before that callback, so HasSession is already true inside it.
void GameAnalyticsSupportSystem::Init(OnDone onDone) {
    onDone_ = std::move(onDone);
    service_.Open();
    // The desktop service initialises at once.
    OnInitialized(true);
}

void GameAnalyticsSupportSystem::OnInitialized(bool) {
    sessionStarted_ = true;
    if (auto done = std::move(onDone_)) {
        // A moved-from std::function has an unspecified state, hence the explicit clearing.
        onDone_ = nullptr;
        done(*this);
    }
}

void GameAnalyticsSupportSystem::LogEvent(const std::string& eventID, std::uint16_t eventClass) {
    service_.Append(eventID, eventClass, nullptr);
}

void GameAnalyticsSupportSystem::LogEvent(const std::string& eventID, std::uint16_t eventClass,
                                          const std::vector<AnalyticsParameter>& parameters) {
    // An empty parameter list still writes an empty properties object, while the overload above
    // leaves the key out.
    const auto fields = AnalyticsTools::ToObjectDict(parameters);
    service_.Append(eventID, eventClass, &fields);
}

}  // namespace korvel::Commons::Analytics::Providers
