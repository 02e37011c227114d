// Settings record of the local notifications: the notices by type and how long after the
// app goes into the background the come-back notice fires.
#pragma once

#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/localnotifications/NotificationHolder.h"

namespace korvel::Commons::LocalNotifications {

class LocalNotificationSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.LocalNotifications.LocalNotificationSystemParameters";
    // Remote configuration binds comeBackNotificationCooldown as
    // "Utility.ComeBackNotification.Cooldown".
    static constexpr const char* RemoteTarget = "Utility";
    static constexpr const char* ComeBackCooldownRemoteId = "ComeBackNotification.Cooldown";

    std::vector<NotificationHolder> notifications;
    // Seconds.
    int comeBackNotificationCooldown = 3600;

    template <class V>
    void Fields(V& v) {
        v("notifications", notifications);
        v("comeBackNotificationCooldown", comeBackNotificationCooldown);
    }
};

}  // namespace korvel::Commons::LocalNotifications
