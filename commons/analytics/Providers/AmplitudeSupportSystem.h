// The product-analytics provider: it takes events of its class only and
// sends them with their parameters as event properties.
#pragma once

#include <memory>

#include "commons/analytics/IAnalyticsTracker.h"
#include "commons/analytics/Providers/AmplitudeSupportParameters.h"
#include "commons/analytics/Providers/EventLogFile.h"
#include "commons/support/ISupportSystem.h"

namespace korvel::Commons::Analytics::Providers {

class AmplitudeSupportSystem final : public Support::ISupportSystem, public IAnalyticsTracker {
public:
    static constexpr const char* FullTypeName =
        "korvel.Commons.Analytics.Providers.AmplitudeSupportSystem";
    static constexpr const char* FileName = "analytics_product.jsonl";

    void SetParameters(const std::shared_ptr<ISystemParameters>& parameterHolder) override;
    void Init(OnDone onDone) override;
    void LogEvent(const std::string& eventID, std::uint16_t eventClass) override;
    void LogEvent(const std::string& eventID, std::uint16_t eventClass,
                  const std::vector<AnalyticsParameter>& parameters) override;

    // Only events of this class are taken.
    static constexpr int EventClass = 0;
    [[nodiscard]] bool CheckATT() const;
    [[nodiscard]] bool IsStarted() const { return started_; }

private:
    std::shared_ptr<AmplitudeSupportParameters> parameters_ =
        std::make_shared<AmplitudeSupportParameters>();
    EventLogFile client_{FileName};
    bool started_ = false;
};

}  // namespace korvel::Commons::Analytics::Providers
