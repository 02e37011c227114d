// The attribution SDK's lines.
#include "commons/monetization/Attribution/DesktopAttributionSdk.h"

namespace korvel::Commons::Monetization::Attribution {

namespace {

// Writes attribution calls as JSON objects through one log file, each kind of call with its own
// leading key: event, adRevenue or pushToken. ToObject starts from an explicit object because a
// default JSON value is null, and an event without parameters should still show an empty object.
// Each Track or Set call checks enabled_ first, so what arrives while it is off is dropped, not
// kept for later.
nlohmann::ordered_json ToObject(const AttributionParameters& parameters) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        object[key] = value;
    }
    return object;
}

}  // namespace

void DesktopAttributionSdk::TrackEvent(const AttributionEvent& event) {
    if (!enabled_) {
        return;
    }
    // The two parameter sets stay in separate nested objects, so the same key may occur in both.
    file_.AppendLine({{"event", event.name},
                      {"token", event.token},
                      {"callbackParameters", ToObject(event.callbackParameters)},
                      {"partnerParameters", ToObject(event.partnerParameters)}});
}

void DesktopAttributionSdk::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    if (!enabled_) {
        return;
    }
    file_.AppendLine({{"adRevenue", revenue.source},
                      {"revenue", revenue.revenue},
                      {"currency", revenue.currency},
                      {"network", revenue.adRevenueNetwork},
                      {"unit", revenue.adRevenueUnit},
                      {"placement", revenue.adRevenuePlacement}});
}

void DesktopAttributionSdk::SetPushToken(const std::string& token) {
    if (!enabled_) {
        return;
    }
    file_.AppendLine({{"pushToken", token}});
}

}  // namespace korvel::Commons::Monetization::Attribution
