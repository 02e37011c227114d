// The registry's wrapper of the platform's local notifications: it builds the platform
// provider, hands it its channel settings, steps it each frame and is ready at once.
#pragma once

#include <memory>

#include "commons/localnotifications/INotificationProvider.h"
#include "commons/localnotifications/LocalNotificationsSystemParameters.h"
#include "commons/support/ISupportSystem.h"
#include "commons/support/SupportSystemFactory.h"
#include "engine/core/Event.h"
#include "engine/services/IDeviceClock.h"
#include "engine/services/ILocalNotificationService.h"
#include "engine/services/PlatformServices.h"

namespace korvel::Commons::LocalNotifications {

class LocalNotificationsSupportSystem final : public korvel::Commons::Support::ISupportSystem,
                                              public INotificationProvider {
public:
    static constexpr const char* FullTypeName =
        "korvel.Commons.LocalNotifications.LocalNotificationsSupportSystem";

    // Registers the wrapper over the bundle's notification service and device clock, with
    // the reader of its settings record (every field required). A bundle without a
    // notification service gets one that keeps its notices in memory.
    static void Register(korvel::Commons::Support::SupportSystemFactory& factory,
                         const engine::PlatformServices& services);

    // The platform provider built at Init needs both; without one, Init throws and the
    // registry reports the start as failed.
    LocalNotificationsSupportSystem(std::shared_ptr<engine::ILocalNotificationService> service,
                                    std::shared_ptr<const engine::IDeviceClock> clock);
    LocalNotificationsSupportSystem(const LocalNotificationsSupportSystem&) = delete;
    LocalNotificationsSupportSystem& operator=(const LocalNotificationsSupportSystem&) = delete;

    // Keeps the record when it is a LocalNotificationsSystemParameters, else none.
    void SetParameters(const std::shared_ptr<korvel::Commons::ISystemParameters>& record) override;
    // Never fails: reports done at once.
    void Init(OnDone onDone) override;

    void Initialize(std::shared_ptr<const LocalNotificationsSystemParameters> parameters) override;
    void AskForPermissionIfApplicable() override;
    void Schedule(int key, const std::string& title, const std::optional<std::string>& sub,
                  const std::string& body, const std::string& category,
                  double triggerSpanSeconds) override;
    void Cancel(int key) override;
    void UpdateFrame(float deltaTime) override;

private:
    // The calls of the interface reach the platform provider once Init has built it.
    template <class Call>
    void Forward(Call call) {
        if (notificationProviderImplementation)
            call(*notificationProviderImplementation);
    }

    std::shared_ptr<engine::ILocalNotificationService> service;
    std::shared_ptr<const engine::IDeviceClock> clock;
    OnDone onDone;
    std::shared_ptr<const LocalNotificationsSystemParameters> parameters;
    std::unique_ptr<INotificationProvider> notificationProviderImplementation;
    engine::Subscription frameHook;
};

}  // namespace korvel::Commons::LocalNotifications
