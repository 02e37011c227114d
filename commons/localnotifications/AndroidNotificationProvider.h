// Local notifications over the device's notification service: one channel, one notice per
// key, so scheduling again replaces the pending notice and clears one already shown.
#pragma once

#include <memory>

#include "commons/localnotifications/INotificationProvider.h"
#include "engine/services/IDeviceClock.h"
#include "engine/services/ILocalNotificationService.h"

namespace korvel::Commons::LocalNotifications {

class AndroidNotificationProvider final : public INotificationProvider {
public:
    AndroidNotificationProvider(std::shared_ptr<engine::ILocalNotificationService> service,
                                std::shared_ptr<const engine::IDeviceClock> clock);

    void Initialize(std::shared_ptr<const LocalNotificationsSystemParameters> parameters) override;
    // Asks at most once per run, and only while the permission is not granted.
    void AskForPermissionIfApplicable() override;
    void Schedule(int key, const std::string& title, const std::optional<std::string>& sub,
                  const std::string& body, const std::string& category,
                  double triggerSpanSeconds) override;
    void Cancel(int key) override;
    // The device shows due notices by itself; a desktop's service is pumped from here.
    void UpdateFrame(float deltaTime) override;

private:
    [[nodiscard]] std::string Channel() const;

    std::shared_ptr<engine::ILocalNotificationService> service;
    std::shared_ptr<const engine::IDeviceClock> clock;
    std::shared_ptr<const LocalNotificationsSystemParameters> parameters;
    bool permissionRequested = false;
};

}  // namespace korvel::Commons::LocalNotifications
