// The desktop stand-in of the attribution SDK: while enabled, each event,
// ad-revenue report and push token is appended as one JSON line to
// "attribution.jsonl" in the data folder. Nothing leaves the machine.
#pragma once

#include "commons/analytics/Providers/EventLogFile.h"
#include "commons/monetization/Attribution/IAttributionSdk.h"

namespace korvel::Commons::Monetization::Attribution {

class DesktopAttributionSdk final : public IAttributionSdk {
public:
    static constexpr const char* TemplateName = "DesktopAttributionSdk";
    static constexpr const char* FileName = "attribution.jsonl";

    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AttributionAdRevenue& revenue) override;
    void SetPushToken(const std::string& token) override;

    [[nodiscard]] bool Enabled() const { return enabled_; }

private:
    bool enabled_ = false;
    Analytics::Providers::EventLogFile file_{FileName};
};

}  // namespace korvel::Commons::Monetization::Attribution
