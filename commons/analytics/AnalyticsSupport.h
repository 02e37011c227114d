// Registers the analytics providers in the support registry's table.
#pragma once

#include "commons/support/SupportSystemFactory.h"

namespace korvel::Commons::Analytics {

struct AnalyticsSupport {
    static void Register(Support::SupportSystemFactory& factory);
};

}  // namespace korvel::Commons::Analytics
