// Forced crashes on the desktop.
#include "engine/services/DesktopForcedCrashService.h"

#include <csignal>
#include <cstdlib>
#include <exception>

#include "engine/core/Debug.h"

namespace engine {

void DesktopForcedCrashService::ForceCrash(ForcedCrashCategory category) {
    Debug::LogError(std::string("[Diagnostics] Forced crash: ") + ToText(category));
    switch (category) {
        case ForcedCrashCategory::AccessViolation:
            // What a write through a bad pointer delivers, without undefined behaviour here.
            std::raise(SIGSEGV);
            break;
        case ForcedCrashCategory::FatalError:
        case ForcedCrashCategory::Abort:
            std::abort();
        case ForcedCrashCategory::PureVirtualFunction:
        case ForcedCrashCategory::RuntimeAbort:
            // A pure virtual call and a runtime abort both end in the terminate handler.
            std::terminate();
    }
    std::abort();
}

void DesktopForcedCrashService::NativeError(const std::string& message) {
    Debug::LogError("[Diagnostics] Native error: " + message);
    std::abort();
}

}  // namespace engine
