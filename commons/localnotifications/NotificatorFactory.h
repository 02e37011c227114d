// Picks the platform's notification provider.
#pragma once

#include <memory>

#include "commons/localnotifications/AndroidNotificationProvider.h"

namespace korvel::Commons::LocalNotifications {

// Hands out the Android provider behind the INotificationProvider interface; both shared pointers
// are moved into it, and the caller becomes the provider's sole owner.
class NotificatorFactory {
public:
    NotificatorFactory() = delete;
    [[nodiscard]] static std::unique_ptr<INotificationProvider> Create(
        std::shared_ptr<engine::ILocalNotificationService> service,
        std::shared_ptr<const engine::IDeviceClock> clock) {
        return std::make_unique<AndroidNotificationProvider>(std::move(service), std::move(clock));
    }
};

}  // namespace korvel::Commons::LocalNotifications
