// The engine's own command set, under its namespace name.
#pragma once

#include <functional>

#include "commons/ftue/FtueCommandSet.h"

namespace korvel::Commons::Ftue::Commands {

class BuiltinCommands {
public:
    BuiltinCommands() = delete;
    static constexpr const char* NamespaceName = "korvel.commons.ftue.Commands";

    // `gameClock` gives the scaled seconds the waits measure.
    [[nodiscard]] static FtueCommandSet Set(std::function<double()> gameClock);
};

}  // namespace korvel::Commons::Ftue::Commands
