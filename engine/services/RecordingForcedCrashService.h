// A forced-crash stand-in for tests: keeps every crash it was asked for, with the frame it
// came in, and lets the process live.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/services/IForcedCrashService.h"

namespace engine {

class RecordingForcedCrashService final : public IForcedCrashService {
public:
    struct Crash {
        bool native = false;
        ForcedCrashCategory category = ForcedCrashCategory::AccessViolation;
        std::string message;
        int frame = 0;
    };

    void ForceCrash(ForcedCrashCategory category) override {
        crashes_.push_back({false, category, {}, Time::frameCount()});
    }
    void NativeError(const std::string& message) override {
        crashes_.push_back({true, ForcedCrashCategory::AccessViolation, message, Time::frameCount()});
    }
    const std::vector<Crash>& Crashes() const { return crashes_; }

private:
    std::vector<Crash> crashes_;
};

}  // namespace engine
