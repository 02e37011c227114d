// The game's attribution registry: one entry per event with its token, and
// for purchase events the purchase type they stand for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commons/monetization/Attribution/AttributionEventRegistryBase.h"
#include "game/Infrastructure/Attribution/PlovetsAttributionEvents.h"

namespace korvel::Plovets::Infrastructure::Attribution {

class PlovetsAttributionEventRegistry final
    : public korvel::Commons::Monetization::Attribution::AttributionEventRegistryBase {
public:
    struct EventEntry {
        PlovetsAttributionEvents eventType = PlovetsAttributionEvents::Session_Recurrent_Test;
        std::string token;
        bool isIapEvent = false;
        std::string iapId;

        template <class V>
        void Fields(V& v) {
            v("eventType", eventType);
            v("token", token);
            v("isIapEvent", isIapEvent);
            v("iapId", iapId);
        }
    };

    std::vector<EventEntry> entries;

    // In list order, named by their event.
    [[nodiscard]] std::vector<korvel::Commons::Monetization::Attribution::AttributionEventEntry>
    Entries() const override;
    // The first purchase entry for exactly this purchase type.
    [[nodiscard]] std::optional<PlovetsAttributionEvents> GetIapEvent(const std::string& iapId) const;

    template <class V>
    void Fields(V& v) {
        v("entries", entries);
    }
};

}  // namespace korvel::Plovets::Infrastructure::Attribution
