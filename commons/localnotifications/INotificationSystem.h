// Local notifications as the systems that schedule them hold them.
#pragma once

#include "commons/localnotifications/NotificationType.h"

namespace korvel::Commons::LocalNotifications {

class INotificationSystem {
public:
    virtual ~INotificationSystem() = default;
    virtual void AskForPermissionIfApplicable() = 0;
    // triggerSpan: seconds from now.
    virtual void ScheduleNotification(NotificationType type, float triggerSpan) = 0;
    virtual void CancelNotification(NotificationType type) = 0;
};

}  // namespace korvel::Commons::LocalNotifications
