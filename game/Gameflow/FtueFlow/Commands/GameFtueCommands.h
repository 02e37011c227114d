// The game's own tutorial commands, as the command set the tutorial engine's
// settings name. The built-in commands cover the game's scripts so far; the
// game's commands join this set.
#pragma once

#include "commons/ftue/FtueCommandSet.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class GameFtueCommands {
public:
    GameFtueCommands() = delete;
    static constexpr const char* AssemblyName = "Plovets";
    static constexpr const char* NamespaceName = "korvel.Plovets.Gameflow.FtueFlow.Commands";

    [[nodiscard]] static korvel::Commons::Ftue::FtueCommandSet Set() { return {}; }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
