// Settings record of the game's analytics tracker.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Infrastructure/Analytic/CoreAnalyticParameters.h"
#include "game/Infrastructure/Attribution/PlovetsAttributionEventRegistry.h"

namespace korvel::Plovets::Infrastructure::Analytic {

class PlovetsAnalyticSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Infrastructure.Analytic.PlovetsAnalyticSystemParameters";

    // The remote key of the player's A/B test group.
    std::string abGroupRemoteKey = "Utility.ABTest.GroupName";
    CoreAnalyticParameters coreAnalyticParameters;
    // Every this many banner revenue reports one banner event is sent; 0
    // reports only a count of 0, -1 every count.
    int bannerEventInterval = 100;
    // The attribution events with their service tokens.
    Attribution::PlovetsAttributionEventRegistry attributionEvents;

    template <class V>
    void Fields(V& v) {
        v("abGroupRemoteKey", abGroupRemoteKey);
        v("coreAnalyticParameters", coreAnalyticParameters);
        v("bannerEventInterval", bannerEventInterval);
        v("attributionEvents", attributionEvents);
    }
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
