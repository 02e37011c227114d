// Local notifications as the systems that schedule them hold them.
#pragma once

namespace korvel::Commons::LocalNotifications {

class INotificationSystem {
public:
    virtual ~INotificationSystem() = default;
};

}  // namespace korvel::Commons::LocalNotifications
