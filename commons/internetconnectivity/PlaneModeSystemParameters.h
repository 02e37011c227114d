// Settings record of the connectivity guard: whether it runs, what the blocker offers, and how
// often it checks while online and while offline.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::InternetConnectivity {

class PlaneModeSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.InternetConnectivity.PlaneModeSystemParameters";

    bool planeModeEnabled = false;
    bool InGamePopupEnabled = false;
    bool ShowNoAdsButton = false;
    float CheckConnectionInterval = 0.0f;
    float AutoReconnectInterval = 0.0f;
    bool IsVerbose = false;

    [[nodiscard]] bool PlaneModeEnabled() const { return planeModeEnabled; }

    template <class V>
    void Fields(V& v) {
        v("planeModeEnabled", planeModeEnabled);
        v("InGamePopupEnabled", InGamePopupEnabled);
        v("ShowNoAdsButton", ShowNoAdsButton);
        v("CheckConnectionInterval", CheckConnectionInterval);
        v("AutoReconnectInterval", AutoReconnectInterval);
        v("IsVerbose", IsVerbose);
    }
};

}  // namespace korvel::Commons::InternetConnectivity
