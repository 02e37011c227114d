// Logging that is written in every build: for messages a released game must
// still report.
#pragma once

#include <string_view>

#include "engine/core/Debug.h"

namespace korvel::Commons::Utility::Debug {

class KVLogger {
public:
    static void Log(std::string_view message) {
        engine::Debug::Write(engine::LogType::Log, message, {});
    }
    static void LogWarning(std::string_view message) {
        engine::Debug::Write(engine::LogType::Warning, message, {});
    }
    static void LogError(std::string_view message) { engine::Debug::LogError(message); }
};

}  // namespace korvel::Commons::Utility::Debug
