// The process-wide log target.
#include "commons/utilities/Debug/LogSink.h"

#include <cstdio>

namespace korvel::Commons::Utility::Debug {

namespace {

// Hands each log line to one process-wide writer kept behind a mutex, or prints it to standard
// error under its type name while that writer is empty. Install swaps the writer and Write looks
// it up per line.
const char* Name(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}

}  // namespace

std::mutex& LogSink::Lock() {
    static std::mutex mutex;
    return mutex;
}

LogSink::Writer& LogSink::Current() {
    static Writer writer;
    return writer;
}

LogSink::Writer LogSink::Install(Writer writer) {
    std::lock_guard lock(Lock());
    Writer previous = std::move(Current());
    Current() = std::move(writer);
    return previous;
}

void LogSink::Write(LogType type, std::string_view message) {
    Writer writer;
    {
        std::lock_guard lock(Lock());
        // Copied so that the call happens after the lock is released; a writer that logs or calls
        // Install would otherwise deadlock on the non-recursive mutex.
        writer = Current();
    }
    if (writer) {
        writer(type, message);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", Name(type), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace korvel::Commons::Utility::Debug
