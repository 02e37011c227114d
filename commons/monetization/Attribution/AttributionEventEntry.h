// One event of the attribution registry: its name and the service's token
// for it.
#pragma once

#include <string>

namespace korvel::Commons::Monetization::Attribution {

class AttributionEventEntry {
public:
    AttributionEventEntry() = default;
    AttributionEventEntry(std::string type, std::string token)
        : eventType(std::move(type)), eventToken(std::move(token)) {}

    [[nodiscard]] const std::string& EventType() const { return eventType; }
    [[nodiscard]] const std::string& EventToken() const { return eventToken; }

    std::string eventType;
    std::string eventToken;

    template <class V>
    void Fields(V& v) {
        v("eventType", eventType);
        v("eventToken", eventToken);
    }
};

}  // namespace korvel::Commons::Monetization::Attribution
