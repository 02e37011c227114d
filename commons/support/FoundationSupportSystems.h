// Puts the foundation's own wrappers (the trusted clock and the waiting
// stub) into a wrapper table, each with the reader of its settings record.
#pragma once

#include "commons/support/SupportSystemFactory.h"
#include "engine/services/PlatformServices.h"

namespace korvel::Commons::Support {

class FoundationSupportSystems {
public:
    static void Register(SupportSystemFactory& factory, const engine::PlatformServices& services);
};

}  // namespace korvel::Commons::Support
