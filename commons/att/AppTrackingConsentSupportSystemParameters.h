// Settings record of the app-tracking authorisation service: the template
// of the controller that explains the request.
#pragma once

#include <string>

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Support::Att::iOSATT {

class AppTrackingConsentSupportSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.Support.Att.iOSATT.AppTrackingConsentSupportSystemParameters";

    std::string ControllerTemplate = "ContextScreenManager";

    template <class V>
    void Fields(V& v) {
        v("ControllerTemplate", ControllerTemplate);
    }
};

}  // namespace korvel::Commons::Support::Att::iOSATT
