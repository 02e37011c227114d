// The engine's diagnostics for testing crash reporting: crash the process on purpose in one
// of the ways a native crash happens, or end it with a native error report.
#pragma once

#include <array>
#include <string>

namespace engine {

enum class ForcedCrashCategory {
    AccessViolation = 0,
    FatalError = 1,
    Abort = 2,
    PureVirtualFunction = 3,
    RuntimeAbort = 4,
};

// Every kind in value order, with its name.
inline constexpr std::array<ForcedCrashCategory, 5> ForcedCrashCategories = {
    ForcedCrashCategory::AccessViolation, ForcedCrashCategory::FatalError,
    ForcedCrashCategory::Abort, ForcedCrashCategory::PureVirtualFunction,
    ForcedCrashCategory::RuntimeAbort};

inline const char* ToText(ForcedCrashCategory category) {
    switch (category) {
        case ForcedCrashCategory::AccessViolation:
            return "AccessViolation";
        case ForcedCrashCategory::FatalError:
            return "FatalError";
        case ForcedCrashCategory::Abort:
            return "Abort";
        case ForcedCrashCategory::PureVirtualFunction:
            return "PureVirtualFunction";
        case ForcedCrashCategory::RuntimeAbort:
            return "RuntimeAbort";
    }
    return "Unknown";
}

class IForcedCrashService {
public:
    virtual ~IForcedCrashService() = default;
    // Ends the process the way the category says; returns only from a stand-in.
    virtual void ForceCrash(ForcedCrashCategory category) = 0;
    // Ends the process with the message as a native error report.
    virtual void NativeError(const std::string& message) = 0;
};

}  // namespace engine
