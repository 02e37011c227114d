// The desktop's forced crashes: each one really ends the process through the same path a
// real fault of that kind takes, so the crash reporter's signal and terminate handlers see it.
#pragma once

#include "engine/services/IForcedCrashService.h"

namespace engine {

class DesktopForcedCrashService final : public IForcedCrashService {
public:
    [[noreturn]] void ForceCrash(ForcedCrashCategory category) override;
    [[noreturn]] void NativeError(const std::string& message) override;
};

}  // namespace engine
