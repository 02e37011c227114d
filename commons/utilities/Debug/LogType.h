// The kinds of log line the game writes.
#pragma once

namespace korvel::Commons::Utility::Debug {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

}  // namespace korvel::Commons::Utility::Debug
