// The table from attribution event names to the service's tokens. A
// registry lists its entries; the first lookup buffers them by name. A name
// listed twice is a configuration error: the lookup throws, names the event,
// and the registry stays unbuffered, so every later lookup throws again
// rather than answer from a table that may hold the wrong token.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "commons/monetization/Attribution/AttributionEventEntry.h"

namespace korvel::Commons::Monetization::Attribution {

class AttributionEventRegistryBase {
public:
    virtual ~AttributionEventRegistryBase() = default;

    [[nodiscard]] virtual std::vector<AttributionEventEntry> Entries() const = 0;
    // The token of the name; the empty text for a name not listed.
    [[nodiscard]] std::string operator[](const std::string& eventName);
    [[nodiscard]] bool IsBuffered() const { return isBuffered; }

protected:
    std::map<std::string, std::string> buffer;
    bool isBuffered = false;
};

// The registry as a settings record holds it: a plain list of entries.
class AttributionEventRegistry final : public AttributionEventRegistryBase {
public:
    std::vector<AttributionEventEntry> entries;

    [[nodiscard]] std::vector<AttributionEventEntry> Entries() const override { return entries; }

    template <class V>
    void Fields(V& v) {
        v("entries", entries);
    }
};

}  // namespace korvel::Commons::Monetization::Attribution
