// Stand-in for the local notifications: keeps its provider service and schedules nothing yet.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/localnotifications/INotificationSystem.h"
#include "commons/localnotifications/LocalNotificationSystemParameters.h"
#include "commons/localnotifications/LocalNotificationsSupportSystem.h"
namespace korvel::Commons::LocalNotifications {

class LocalNotificationSystem final : public INotificationSystem {
public:
    // Any record other than a LocalNotificationSystemParameters leaves the system without settings.
    static std::shared_ptr<LocalNotificationSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record) {
        auto system = std::make_shared<LocalNotificationSystem>();
        system->parameters_ = std::dynamic_pointer_cast<LocalNotificationSystemParameters>(record);
        return system;
    }
    LocalNotificationSystem() = default;
    LocalNotificationSystem(const LocalNotificationSystem&) = delete;
    LocalNotificationSystem& operator=(const LocalNotificationSystem&) = delete;
    void SetProvider(std::shared_ptr<LocalNotificationsSupportSystem> provider) {
        provider_ = std::move(provider);
    }
    bool HasProvider() const { return provider_ != nullptr; }
    void SetApplicationPausedState(bool) {}

private:
    std::shared_ptr<LocalNotificationsSupportSystem> provider_;

private:
    std::shared_ptr<LocalNotificationSystemParameters> parameters_;
};

}  // namespace korvel::Commons::LocalNotifications
