// Logging for game and engine code. Log, LogWarning and Assert exist only in
// debug builds (in release builds they compile to empty inline calls), while
// errors and exceptions are always reported. Every line goes to stderr
// (unless switched off) and to Application::logMessageReceived; lines logged
// from other threads are queued and delivered on the main thread at the start
// of the next frame.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/LogType.h"

namespace engine {

class Debug {
public:
#ifdef NDEBUG
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void Assert(bool, std::string_view = {}) {}
#else
    static void Log(std::string_view message) {
        Write(LogType::Log, message, {});
    }
    static void LogWarning(std::string_view message) {
        Write(LogType::Warning, message, {});
    }
    static void Assert(bool condition, std::string_view message = {}) {
        if (!condition) {
            Write(LogType::Assert, message.empty() ? "Assertion failed" : message, {});
        }
    }
#endif
    static void LogError(std::string_view message) {
        Write(LogType::Error, message, {});
    }
    static void LogException(const std::exception& error, std::string_view context = {});
    // Logs the exception held by error (anything, not only std::exception).
    static void LogException(std::exception_ptr error, std::string_view context = {});
    // The one report of an exception a callback threw and the engine caught
    // (a component's callback, an event listener, a routine, a tween, a scene
    // builder): "<where> threw <type>: <message>", with where as the context.
    static void LogThrown(std::string_view where, std::exception_ptr error);

    // Echo to stderr (on by default; tests that expect errors may turn it off).
    static void SetConsoleOutput(bool enabled);
    static bool consoleOutput();

    // Delivers lines queued by other threads; the engine calls it each frame.
    static void FlushThreadedMessages();
    // Marks the calling thread as the one that owns the log event.
    static void SetMainThread();

    // The one path every line takes.
    static void Write(LogType type, std::string_view message, std::string_view stack);
};

}  // namespace engine
