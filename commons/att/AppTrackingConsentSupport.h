// Registers the app-tracking authorisation service in the support
// registry's table.
#pragma once

#include "commons/support/SupportSystemFactory.h"

namespace korvel::Commons::Support::Att::iOSATT {

struct AppTrackingConsentSupport {
    static void Register(SupportSystemFactory& factory);
};

}  // namespace korvel::Commons::Support::Att::iOSATT
