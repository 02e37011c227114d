// The device's local-notification service: notices kept by id on a channel, shown by the
// device at their time whether or not the game is in front.
#pragma once

#include <string>

#include "engine/services/DateTime.h"

namespace engine {

enum class NotificationStatus { Unknown = 0, Scheduled = 1, Delivered = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    // 3 is the platforms' "default" importance.
    int importance = 3;
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    // Device local time.
    DateTime fireTime;
    std::string channel;

    friend bool operator==(const LocalNotification&, const LocalNotification&) = default;
};

class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    [[nodiscard]] virtual bool HasPermission() const = 0;
    // Shows the platform's prompt; the answer arrives later through HasPermission.
    virtual void RequestPermission() = 0;
    [[nodiscard]] virtual NotificationStatus Status(int id) const = 0;
    // A new notice under its explicit id.
    virtual void Send(const LocalNotification& notification) = 0;
    // Replaces the scheduled notice of the same id (text, time, channel).
    virtual void Update(const LocalNotification& notification) = 0;
    // Removes a scheduled notice or takes a shown one away; an unknown id is ignored.
    virtual void Cancel(int id) = 0;
    // Shows every scheduled notice whose time has come. A phone does this by itself; on a
    // desktop the game's frame step calls it.
    virtual void DeliverDue() = 0;
};

}  // namespace engine
