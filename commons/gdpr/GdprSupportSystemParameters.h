// Settings record of the consent service.
#pragma once

#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Gdpr {

class GdprSupportSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Gdpr.GdprSupportSystemParameters";

    bool IsDebugging = false;
    // The desktop has no location check: whether consent law applies is
    // configured. Applying is the careful answer.
    bool ConsentLawApplies = true;
    // The privacy policies shown below the switches, in order: the game
    // maker's, the engine vendor's, the store's, the social SDK's, the ad
    // mediation's, the product analytics' and the game analytics'.
    std::vector<std::string> PolicyLinks;

    template <class V>
    void Fields(V& v) {
        v("IsDebugging", IsDebugging);
        v("ConsentLawApplies", ConsentLawApplies);
        v("PolicyLinks", PolicyLinks);
    }
};

}  // namespace korvel::Commons::Gdpr
