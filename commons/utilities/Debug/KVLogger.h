// Logging that is written in every build: for messages a released game must
// still report.
#pragma once

#include <string_view>

#include "commons/utilities/Debug/LogSink.h"

namespace korvel::Commons::Utility::Debug {

class KVLogger {
public:
    static void Log(std::string_view message) { LogSink::Write(LogType::Log, message); }
    static void LogWarning(std::string_view message) { LogSink::Write(LogType::Warning, message); }
    static void LogError(std::string_view message) { LogSink::Write(LogType::Error, message); }
};

}  // namespace korvel::Commons::Utility::Debug
