// Stand-in for the local-notification service wrapper on the desktop, where no notification is ever
// shown.
#pragma once

#include <memory>

#include "commons/support/ISupportSystem.h"

namespace korvel::Commons::LocalNotifications {

class LocalNotificationsSupportSystem final : public korvel::Commons::Support::ISupportSystem {
public:
    static constexpr const char* FullTypeName =
        "korvel.Commons.LocalNotifications.LocalNotificationsSupportSystem";

    LocalNotificationsSupportSystem() = default;
    LocalNotificationsSupportSystem(const LocalNotificationsSupportSystem&) = delete;
    LocalNotificationsSupportSystem& operator=(const LocalNotificationsSupportSystem&) = delete;

    // Takes no settings record.
    void SetParameters(const std::shared_ptr<korvel::Commons::ISystemParameters>&) override {}
    // Ready at once: there is nothing to wait for on this machine.
    void Init(OnDone onDone) override {
        if (onDone) {
            onDone(*this);
        }
    }
};

}  // namespace korvel::Commons::LocalNotifications
