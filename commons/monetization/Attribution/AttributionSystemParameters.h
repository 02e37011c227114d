// Settings record of the attribution service wrapper.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/monetization/Attribution/AttributionEventRegistryBase.h"

namespace korvel::Commons::Monetization::Attribution {

class AttributionSystemParameters final : public ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.Monetization.Attribution.AttributionSystemParameters";

    // The template whose object carries the attribution SDK; looked up in
    // the closed table of SDKs this build has.
    std::string sdkTemplate;
    bool isDebugging = false;
    // The registry the wrapper looks tokens up in, as the file lists it. A
    // record that lists no entries leaves the wrapper to the registry the
    // game hands it.
    AttributionEventRegistry atributionEvents;

    template <class V>
    void Fields(V& v) {
        v("sdkTemplate", sdkTemplate);
        v("isDebugging", isDebugging);
        v("atributionEvents", atributionEvents);
    }
};

}  // namespace korvel::Commons::Monetization::Attribution
