// The log path: stderr echo, the log event, and the queue for other threads.
#include "engine/core/Debug.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Demangle.h"
#include "engine/render/RichText.h"

namespace engine {

namespace {

// Sends every log line through Write, which echoes it to stderr and then either raises the log
// event or queues the line. Lines from the main thread are delivered at once; those from other
// threads wait here until FlushThreadedMessages runs. The exception helpers only build the message
// text before calling Write. One mutex guards the shared state and is not held while listeners
// run.
struct PendingLine {
    LogType type;
    std::string message;
    std::string stack;
};

// The mutex guards the other three fields. Until SetMainThread is called, the main thread is
// whichever thread first touched this state.
struct LogState {
    std::mutex mutex;
    bool console = true;
    std::thread::id mainThread = std::this_thread::get_id();
    std::vector<PendingLine> pending;
};

// Built on first use, so logging works even during static initialisation.
LogState& State() {
    static LogState state;
    return state;
}

// Set while a line is being delivered, so a listener that logs (or throws)
// cannot recurse without end.
thread_local bool tDelivering = false;

// A line logged by a listener during delivery returns here: Write has already echoed it if the
// console is on, but it does not reach the event.
void Deliver(LogType type, const std::string& message, const std::string& stack) {
    if (tDelivering) {
        return;
    }
    tDelivering = true;
    Application::logMessageReceived.Raise(message, stack, type);
    tDelivering = false;
}

}  // namespace

const char* LogTypeName(LogType type) {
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

void Debug::Write(LogType type, std::string_view message, std::string_view stack) {
    LogState& state = State();
    bool mainThread;
    {
        std::lock_guard lock(state.mutex);
        if (state.console) {
            // Messages may carry the labels' colour markup for the in-game log; a terminal
            // shows it as noise, so the echo has the words only.
            const std::string plain = RichText::StripTags(message);
            std::fprintf(stderr, "%s: %s\n", LogTypeName(type), plain.c_str());
            if (!stack.empty()) {
                // A string_view need not end in a null character, so the length is passed
                // explicitly.
                std::fprintf(stderr, "  %.*s\n", static_cast<int>(stack.size()), stack.data());
            }
        }
        mainThread = std::this_thread::get_id() == state.mainThread;
        if (!mainThread) {
            // The views may not outlive this call, so the queue stores copies.
            state.pending.push_back({type, std::string(message), std::string(stack)});
        }
    }
    // Delivery happens after the lock is released, because a listener that logs would enter Write
    // again and lock the same non-recursive mutex.
    if (mainThread) {
        Deliver(type, std::string(message), std::string(stack));
    }
}

// typeid on the reference yields the thrown object's dynamic type, not std::exception. The context
// travels in the stack slot.
void Debug::LogException(const std::exception& error, std::string_view context) {
    std::string message = DemangledTypeName(typeid(error)) + ": " + error.what();
    Write(LogType::Exception, message, context);
}

// Rethrowing is how the type inside the pointer is recovered; error must not be null.
void Debug::LogException(std::exception_ptr error, std::string_view context) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogException(e, context);
    } catch (...) {
        Write(LogType::Exception, "unknown exception", context);
    }
}

// For where "Loader" and a std::runtime_error holding "bad file", the message reads "Loader threw
// std::runtime_error: bad file".
void Debug::LogThrown(std::string_view where, std::exception_ptr error) {
    std::string message(where);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        message += " threw " + DemangledTypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        message += " threw an unknown exception";
    }
    Write(LogType::Exception, message, where);
}

void Debug::SetConsoleOutput(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

bool Debug::consoleOutput() {
    std::lock_guard lock(State().mutex);
    return State().console;
}

void Debug::FlushThreadedMessages() {
    std::vector<PendingLine> lines;
    {
        std::lock_guard lock(State().mutex);
        // Swapping empties the queue in one short lock; lines queued while these are being
        // delivered wait for the next flush.
        lines.swap(State().pending);
    }
    for (const auto& line : lines) {
        Deliver(line.type, line.message, line.stack);
    }
}

void Debug::SetMainThread() {
    std::lock_guard lock(State().mutex);
    State().mainThread = std::this_thread::get_id();
}

namespace detail {

void ReportListenerException(std::exception_ptr error) {
    Debug::LogThrown("An event listener", error);
}

}  // namespace detail

}  // namespace engine
