// Registers the attribution wrapper in the support registry's table, with
// the SDKs this build has and the player's consent as its tracking switch.
#pragma once

#include "commons/support/SupportSystemFactory.h"

namespace korvel::Commons::Monetization::Attribution {

struct AttributionSupport {
    static void Register(Support::SupportSystemFactory& factory);
};

}  // namespace korvel::Commons::Monetization::Attribution
