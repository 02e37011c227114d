// The attribution service's SDK as the wrapper uses it: events by token
// with their callback and partner parameters, ad revenue, the push token.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace korvel::Commons::Monetization::Attribution {

using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

struct AttributionEvent {
    std::string name;
    std::string token;
    AttributionParameters callbackParameters;
    AttributionParameters partnerParameters;
};

struct AttributionAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string adRevenueNetwork;
    std::string adRevenueUnit;
    std::string adRevenuePlacement;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    // Whether the player allows tracking; off, nothing is recorded.
    virtual void SetEnabled(bool enabled) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AttributionAdRevenue& revenue) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
};

}  // namespace korvel::Commons::Monetization::Attribution
