// The notification wrapper's start-up and forwarding.
#include "commons/localnotifications/LocalNotificationsSupportSystem.h"

#include "commons/localnotifications/NotificatorFactory.h"
#include "commons/support/SupportSystem.h"
#include "engine/serialization/JsonFieldReader.h"
#include "engine/services/RecordingNotificationService.h"

namespace korvel::Commons::LocalNotifications {

// Puts the platform's notification provider behind the support-system registry. Register supplies
// the factory with one function that builds the wrapper and one that reads its settings.
// SetParameters has to run before Init for the settings to reach the provider when it is built.
// Init creates the provider, and from then on the interface calls and the frame event pass through
// Forward to it.
void LocalNotificationsSupportSystem::Register(Support::SupportSystemFactory& factory,
                                               const engine::PlatformServices& services) {
    factory.Register(
        FullTypeName, "",
        [services] {
            // A bundle put together without a notification service (tests of other
            // services) keeps its notices in memory.
            std::shared_ptr<engine::ILocalNotificationService> notifications =
                services.notifications;
            // The in-memory service needs a clock, so a bundle lacking both passes on a null
            // service.
            if (!notifications && services.deviceClock)
                notifications = std::make_shared<engine::RecordingNotificationService>(
                    services.deviceClock, "");
            return std::make_shared<LocalNotificationsSupportSystem>(std::move(notifications),
                                                                     services.deviceClock);
        },
        [](const nlohmann::json& json) -> std::shared_ptr<korvel::Commons::ISystemParameters> {
            using Record = LocalNotificationsSystemParameters;
            // Reject makes a settings file with an absent field an error instead of letting the
            // default stand.
            return std::make_shared<Record>(engine::JsonFieldReader::FromJson<Record>(
                json, Record::TypeName, "Settings", engine::MissingFieldPolicy::Reject));
        });
}

LocalNotificationsSupportSystem::LocalNotificationsSupportSystem(
    std::shared_ptr<engine::ILocalNotificationService> serviceValue,
    std::shared_ptr<const engine::IDeviceClock> clockValue)
    : service(std::move(serviceValue)), clock(std::move(clockValue)) {}

void LocalNotificationsSupportSystem::SetParameters(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
    // A record of another type becomes null and replaces any record set earlier.
    parameters = std::dynamic_pointer_cast<const LocalNotificationsSystemParameters>(record);
}

void LocalNotificationsSupportSystem::Init(OnDone onDoneValue) {
    // The handler captures this, so the subscription is held in a member rather than left to
    // outlive the call on its own. A frame arriving before the provider exists is ignored by
    // Forward.
    frameHook = Support::SupportSystem::OnUpdateFrame.SubscribeScoped(
        [this](float deltaTime) { UpdateFrame(deltaTime); });
    notificationProviderImplementation = NotificatorFactory::Create(service, clock);
    onDone = std::move(onDoneValue);
    // Configured before onDone runs, so whoever is told the system is ready can schedule at once.
    // The record may be null here.
    notificationProviderImplementation->Initialize(parameters);
    if (onDone)
        onDone(*this);
}

void LocalNotificationsSupportSystem::Initialize(
    std::shared_ptr<const LocalNotificationsSystemParameters> value) {
    // Kept as well as forwarded: before Init there is no provider to receive it, and Init then
    // passes on this stored record.
    parameters = std::move(value);
    Forward([this](INotificationProvider& provider) { provider.Initialize(parameters); });
}

void LocalNotificationsSupportSystem::AskForPermissionIfApplicable() {
    Forward([](INotificationProvider& provider) { provider.AskForPermissionIfApplicable(); });
}

void LocalNotificationsSupportSystem::Schedule(int key, const std::string& title,
                                               const std::optional<std::string>& sub,
                                               const std::string& body,
                                               const std::string& category,
                                               double triggerSpanSeconds) {
    // Capturing by reference is sound because Forward makes the call before it returns and does
    // not store it. Before Init the request is dropped, not queued.
    Forward([&](INotificationProvider& provider) {
        provider.Schedule(key, title, sub, body, category, triggerSpanSeconds);
    });
}

void LocalNotificationsSupportSystem::Cancel(int key) {
    Forward([key](INotificationProvider& provider) { provider.Cancel(key); });
}

void LocalNotificationsSupportSystem::UpdateFrame(float deltaTime) {
    // Steps the provider once per frame event, which lets a service without its own timer deliver
    // notices that are due.
    Forward([deltaTime](INotificationProvider& provider) { provider.UpdateFrame(deltaTime); });
}

}  // namespace korvel::Commons::LocalNotifications
