// The stand-by provider of the other mobile platform: it checks requests and posts nothing.
#pragma once

#include "commons/localnotifications/INotificationProvider.h"
#include "commons/localnotifications/Validator.h"

namespace korvel::Commons::LocalNotifications {

// Accepts the same calls as a working provider but has no notification service behind it. Schedule
// runs the shared validation and drops the result, so a request ends there whether or not it
// passes. Permission requests, cancels and frame steps do nothing, and the settings record is
// merely kept.
class IosNotificationProvider final : public INotificationProvider {
public:
    void Initialize(std::shared_ptr<const LocalNotificationsSystemParameters> value) override {
        parameters = std::move(value);
    }
    void AskForPermissionIfApplicable() override {}
    void Schedule(int key, const std::string& title, const std::optional<std::string>& sub,
                  const std::string& body, const std::string& category,
                  double triggerSpanSeconds) override {
        (void)Validator::Validate(key, title, sub, body, category, triggerSpanSeconds);
    }
    void Cancel(int) override {}
    void UpdateFrame(float) override {}

    std::shared_ptr<const LocalNotificationsSystemParameters> parameters;
};

}  // namespace korvel::Commons::LocalNotifications
