// The game's local notifications: the notices by type from the settings, a text picked at
// random from each, and the come-back notice pending exactly while the app is in the
// background. Other systems schedule and cancel through INotificationSystem.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/localnotifications/INotificationProvider.h"
#include "commons/localnotifications/INotificationSystem.h"
#include "commons/localnotifications/LocalNotificationSystemParameters.h"

namespace korvel::Commons::LocalNotifications {

class LocalNotificationSystem final : public INotificationSystem {
public:
    // Picks a body index in [0, count); the default is uniform.
    using IndexPicker = std::function<int(int count)>;

    // A record that is not a LocalNotificationSystemParameters leaves no notice defined.
    // A type defined twice throws std::invalid_argument naming it.
    static std::shared_ptr<LocalNotificationSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
        IndexPicker pickIndex = {});
    LocalNotificationSystem() = default;
    LocalNotificationSystem(const LocalNotificationSystem&) = delete;
    LocalNotificationSystem& operator=(const LocalNotificationSystem&) = delete;

    // Rebuilds the definitions from another record.
    void Initialize(std::shared_ptr<LocalNotificationSystemParameters> parameters);
    // Keeps the provider and cancels the come-back notice.
    void SetNotificationProvider(std::shared_ptr<INotificationProvider> provider);
    [[nodiscard]] bool HasProvider() const { return notificationProvider != nullptr; }
    // Going into the background schedules the come-back notice; coming back cancels it.
    void SetApplicationPausedState(bool pauseStatus);

    void AskForPermissionIfApplicable() override;
    // Nothing without a provider or for a span of 0 or less. A type the settings do not
    // define throws std::out_of_range naming it.
    void ScheduleNotification(NotificationType type, float triggerSpan) override;
    void CancelNotification(NotificationType type) override;

private:
    [[nodiscard]] const NotificationHolder* Definition(NotificationType type) const;

    std::shared_ptr<LocalNotificationSystemParameters> parameters;
    std::map<NotificationType, NotificationHolder> notifications;
    std::shared_ptr<INotificationProvider> notificationProvider;
    IndexPicker pickIndex;
};

}  // namespace korvel::Commons::LocalNotifications
