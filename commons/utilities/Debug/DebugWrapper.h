// Debug-build logging and assertions. In a release build every call is
// empty, so verbose diagnostics cost nothing in the shipped game.
#pragma once

#include <string_view>

#include "engine/core/Debug.h"

namespace korvel::Commons::Utility::Debug {

class DebugWrapper {
public:
#ifdef NDEBUG
    static constexpr bool Enabled = false;
#else
    static constexpr bool Enabled = true;
#endif

    static void Log(std::string_view message) {
        if constexpr (Enabled) {
            engine::Debug::Log(message);
        }
    }
    static void LogWarning(std::string_view message) {
        if constexpr (Enabled) {
            engine::Debug::LogWarning(message);
        }
    }
    static void LogError(std::string_view message) {
        if constexpr (Enabled) {
            engine::Debug::LogError(message);
        }
    }
    // There is no editor to pause on the desktop; a break is a no-op marker
    // for a debugger breakpoint.
    static void Break() {}
    static void Assert(bool condition, std::string_view message) {
        if constexpr (Enabled) {
            if (!condition) {
                LogWarning(message);
                Break();
            }
        }
    }
};

}  // namespace korvel::Commons::Utility::Debug
