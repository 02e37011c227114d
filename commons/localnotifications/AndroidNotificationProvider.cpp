// Posting, replacing and cancelling notices on the device's service.
#include "commons/localnotifications/AndroidNotificationProvider.h"

#include <stdexcept>

#include "commons/localnotifications/Validator.h"

namespace korvel::Commons::LocalNotifications {

// Turns schedule and cancel requests into calls on the device's notification service, with the
// request's key as the notice id. The service holds the state of each notice, so Schedule and
// Cancel ask it for the status instead of tracking notices here. Initialize has to come before
// Schedule, because it registers the channel that later notices name.
AndroidNotificationProvider::AndroidNotificationProvider(
    std::shared_ptr<engine::ILocalNotificationService> serviceValue,
    std::shared_ptr<const engine::IDeviceClock> clockValue)
    : service(std::move(serviceValue)), clock(std::move(clockValue)) {
    if (!service || !clock)
        throw std::invalid_argument(
            "[LocalNotifications] the provider needs the notification service and the clock");
}

std::string AndroidNotificationProvider::Channel() const {
    // Registration and scheduling both take the channel id from here, so the two match as long as
    // the settings record stays the same; without a record the id is empty.
    return parameters ? parameters->ThreadIdentifier : std::string();
}

void AndroidNotificationProvider::Initialize(
    std::shared_ptr<const LocalNotificationsSystemParameters> parametersValue) {
    parameters = std::move(parametersValue);
    engine::NotificationChannel channel;
    channel.id = Channel();
    channel.name = Channel();
    channel.description = parameters ? parameters->GameIdentifier : std::string();
    channel.importance = 3;
    service->RegisterChannel(channel);
}

void AndroidNotificationProvider::AskForPermissionIfApplicable() {
    if (service->HasPermission() || permissionRequested)
        return;
    // Set before the request and not reset here, so a refusal does not lead to a second prompt
    // from this object.
    permissionRequested = true;
    service->RequestPermission();
}

void AndroidNotificationProvider::Schedule(int key, const std::string& title,
                                           const std::optional<std::string>& sub,
                                           const std::string& body, const std::string& category,
                                           double triggerSpanSeconds) {
    if (!Validator::Validate(key, title, sub, body, category, triggerSpanSeconds))
        return;
    // A notice already shown is removed first. The status is read again below, so that key then
    // takes whichever path fits its new state.
    if (service->Status(key) == engine::NotificationStatus::Delivered)
        service->Cancel(key);
    engine::LocalNotification notification;
    notification.id = key;
    notification.title = title;
    notification.text = body;
    // The fire time is in device local time: a span of 3600 at 14:00 local gives 15:00.
    notification.fireTime = clock->ToLocal(clock->UtcNow()).AddSeconds(triggerSpanSeconds);
    notification.channel = Channel();
    // A pending notice is updated in place under its id, which keeps one notice per key; any other
    // status sends a new one.
    if (service->Status(key) == engine::NotificationStatus::Scheduled) {
        service->Update(notification);
    } else {
        service->Send(notification);
    }
}

void AndroidNotificationProvider::Cancel(int key) {
    const engine::NotificationStatus status = service->Status(key);
    // A key that is neither pending nor shown is left alone, so cancelling something that was not
    // scheduled does nothing.
    if (status == engine::NotificationStatus::Scheduled ||
        status == engine::NotificationStatus::Delivered)
        service->Cancel(key);
}

void AndroidNotificationProvider::UpdateFrame(float) {
    service->DeliverDue();
}

}  // namespace korvel::Commons::LocalNotifications
