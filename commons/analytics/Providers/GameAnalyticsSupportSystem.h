// The game-analytics provider: every event, of any class, as a design
// event with its parameters as custom fields.
#pragma once

#include "commons/analytics/IAnalyticsTracker.h"
#include "commons/analytics/Providers/EventLogFile.h"
#include "commons/support/ISupportSystem.h"

namespace korvel::Commons::Analytics::Providers {

class GameAnalyticsSupportSystem final : public Support::ISupportSystem,
                                         public IAnalyticsTracker {
public:
    static constexpr const char* FullTypeName =
        "korvel.Commons.Analytics.Providers.GameAnalyticsSupportSystem";
    static constexpr const char* FileName = "analytics_game.jsonl";

    void SetParameters(const std::shared_ptr<ISystemParameters>&) override {}
    // Asks the service to initialise; done when it says it is.
    void Init(OnDone onDone) override;
    // The service's initialised event: a session starts, then done.
    void OnInitialized(bool initialised);
    void LogEvent(const std::string& eventID, std::uint16_t eventClass) override;
    void LogEvent(const std::string& eventID, std::uint16_t eventClass,
                  const std::vector<AnalyticsParameter>& parameters) override;
    [[nodiscard]] bool CheckATT() const { return true; }
    [[nodiscard]] bool HasSession() const { return sessionStarted_; }

private:
    OnDone onDone_;
    EventLogFile service_{FileName};
    bool sessionStarted_ = false;
};

}  // namespace korvel::Commons::Analytics::Providers
