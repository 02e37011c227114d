// Script command "AskForNotificationPermission": asks the local notifications
// for permission (the platform asks the player only when it has none yet) and
// finishes at once, without waiting for the answer. While the notification
// service is not ready there is nobody to ask, and the request is skipped.
#pragma once

#include <functional>
#include <memory>

#include "commons/localnotifications/INotificationProvider.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class AskForNotificationPermission final : public GameCommandBase {
public:
    using Finder =
        std::function<std::shared_ptr<korvel::Commons::LocalNotifications::INotificationProvider>()>;
    // `findProvider` asks the support registry for the notification service.
    explicit AskForNotificationPermission(Finder findProvider) : find_(std::move(findProvider)) {}

    [[nodiscard]] std::string Name() const override { return "AskForNotificationPermission"; }
    [[nodiscard]] bool RequiresPreprocess() const override { return true; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        if (!localNotificationsSupport && find_) {
            localNotificationsSupport = find_();
        }
        if (localNotificationsSupport) {
            localNotificationsSupport->AskForPermissionIfApplicable();
        } else {
            korvel::Commons::Utility::Debug::DebugWrapper::LogWarning(
                "[Ftue] AskForNotificationPermission: the notification service is not ready; "
                "nothing is asked");
        }
        commandFinishedExecuting();
    }

private:
    Finder find_;
    std::shared_ptr<korvel::Commons::LocalNotifications::INotificationProvider>
        localNotificationsSupport;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
