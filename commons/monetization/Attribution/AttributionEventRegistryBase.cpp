// Buffering and lookup of the attribution tokens.
#include "commons/monetization/Attribution/AttributionEventRegistryBase.h"

#include <stdexcept>

namespace korvel::Commons::Monetization::Attribution {

// Answers token lookups from a map built out of Entries() on the first call. Once that map is in
// place Entries() is not read again, so entries changed later have no effect on lookups.
std::string AttributionEventRegistryBase::operator[](const std::string& eventName) {
    if (!isBuffered) {
        std::map<std::string, std::string> entries;
        for (const auto& entry : Entries()) {
            // emplace refuses a name already present, which is how a duplicate shows up, even when
            // both entries carry the same token.
            if (!entries.emplace(entry.EventType(), entry.EventToken()).second) {
                throw std::runtime_error("[Attribution] The event registry lists the event " +
                                         entry.EventType() + " more than once");
            }
        }
        buffer = std::move(entries);
        isBuffered = true;
    }
    const auto found = buffer.find(eventName);
    return found == buffer.end() ? std::string() : found->second;
}

}  // namespace korvel::Commons::Monetization::Attribution
