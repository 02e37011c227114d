// The kinds of local notification the game schedules.
#pragma once

namespace korvel::Commons::LocalNotifications {

enum class NotificationType {
    ComeBack = 0,
    GoldRV = 1,
    IdleCoin = 2,
    LivesFull = 3,
};

}  // namespace korvel::Commons::LocalNotifications
