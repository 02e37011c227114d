// Where the game's log lines end up. Until the engine installs its own log
// stream they go to standard error; tests install a capturing sink. This is
// the one process-wide log target the loggers write to.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "commons/utilities/Debug/LogType.h"

namespace korvel::Commons::Utility::Debug {

class LogSink {
public:
    using Writer = std::function<void(LogType, std::string_view)>;

    // Replaces the writer; an empty writer restores standard error. Returns
    // the previous writer so a test can put it back.
    static Writer Install(Writer writer);
    static void Write(LogType type, std::string_view message);

private:
    static std::mutex& Lock();
    static Writer& Current();
};

}  // namespace korvel::Commons::Utility::Debug
