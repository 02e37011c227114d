// Settings record of the product-analytics provider.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Analytics::Providers {

class AmplitudeSupportParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.Analytics.Providers.AmplitudeSupportParameters";

    // The service's project key, supplied with the game's configuration.
    std::string ApiKey;
    bool IsDebugging = false;

    template <class V>
    void Fields(V& v) {
        v("ApiKey", ApiKey);
        v("IsDebugging", IsDebugging);
    }
};

}  // namespace korvel::Commons::Analytics::Providers
