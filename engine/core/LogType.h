// The kinds of log line the engine reports through Application::logMessageReceived.
#pragma once

namespace engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

const char* LogTypeName(LogType type);

}  // namespace engine
