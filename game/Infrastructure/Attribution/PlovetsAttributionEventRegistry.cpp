// The game's attribution entries and event names.
#include "game/Infrastructure/Attribution/PlovetsAttributionEventRegistry.h"

namespace korvel::Plovets::Infrastructure::Attribution {

// Converts the configured entries into the list the attribution base class asks for and finds the
// event of a purchase type. Entries names each event through EventName, while GetIapEvent returns
// the enum value itself.
std::string EventName(PlovetsAttributionEvents event) {
    for (const auto& [value, name] : engine::EnumNames<PlovetsAttributionEvents>::values) {
        if (value == event) {
            return std::string(name);
        }
    }
    // A value missing from the name table still gets a text, its number in decimal.
    return std::to_string(static_cast<int>(event));
}

std::vector<korvel::Commons::Monetization::Attribution::AttributionEventEntry>
PlovetsAttributionEventRegistry::Entries() const {
    std::vector<korvel::Commons::Monetization::Attribution::AttributionEventEntry> list;
    list.reserve(entries.size());
    for (const auto& entry : entries) {
        list.emplace_back(EventName(entry.eventType), entry.token);
    }
    return list;
}

std::optional<PlovetsAttributionEvents> PlovetsAttributionEventRegistry::GetIapEvent(
    const std::string& iapId) const {
    for (const auto& entry : entries) {
        // The flag must be set too: a matching iapId on an unflagged entry is passed over.
        if (entry.isIapEvent && entry.iapId == iapId) {
            return entry.eventType;
        }
    }
    return std::nullopt;
}

}  // namespace korvel::Plovets::Infrastructure::Attribution
