// A platform's local notifications as the game side drives them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "commons/localnotifications/LocalNotificationsSystemParameters.h"

namespace korvel::Commons::LocalNotifications {

class INotificationProvider {
public:
    virtual ~INotificationProvider() = default;
    virtual void Initialize(std::shared_ptr<const LocalNotificationsSystemParameters> parameters) = 0;
    virtual void AskForPermissionIfApplicable() = 0;
    // triggerSpanSeconds: from now. sub: none when the definition has no sub text.
    virtual void Schedule(int key, const std::string& title, const std::optional<std::string>& sub,
                          const std::string& body, const std::string& category,
                          double triggerSpanSeconds) = 0;
    virtual void Cancel(int key) = 0;
    virtual void UpdateFrame(float deltaTime) = 0;
};

}  // namespace korvel::Commons::LocalNotifications
