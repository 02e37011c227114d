// The game's own tutorial commands, as the command set the tutorial engine's
// settings name: the cinematic overlay, the bookstore camera, the game's
// animations and indicators, interrupt points, flags, game-flow states, the
// player's actions and the notification permission.
#pragma once

#include <functional>
#include <memory>

#include "commons/ftue/FtueCommandSet.h"
#include "commons/localnotifications/INotificationProvider.h"
#include "engine/core/Event.h"
#include "game/Gameflow/GameFlowState.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class GameFtueCommands {
public:
    GameFtueCommands() = delete;
    static constexpr const char* AssemblyName = "Plovets";
    static constexpr const char* NamespaceName = "korvel.Plovets.Gameflow.FtueFlow.Commands";

    struct Services {
        // The game flow's state announcements (none: WaitForGameState never finishes).
        engine::Event<GameFlowState>* flowStateChanged = nullptr;
        // The ready notification service, or none.
        std::function<std::shared_ptr<korvel::Commons::LocalNotifications::INotificationProvider>()>
            notifications;
    };

    [[nodiscard]] static korvel::Commons::Ftue::FtueCommandSet Set(Services services);
    // Without the game flow or the notifications: for tools that only check scripts.
    [[nodiscard]] static korvel::Commons::Ftue::FtueCommandSet Set();
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
