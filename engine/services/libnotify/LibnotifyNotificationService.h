// The desktop's local-notification service: due notices pop up as desktop notifications
// through libnotify (the freedesktop notification daemon). Without a daemon a notice is
// logged once as not shown and still counts as delivered.
#pragma once

#include <memory>
#include <string>

#include "engine/services/ScheduledNotificationTable.h"

namespace engine {

class LibnotifyNotificationService final : public ScheduledNotificationTable {
public:
    // appName: the name the desktop shows as the sender.
    LibnotifyNotificationService(std::string appName, std::shared_ptr<const IDeviceClock> clock,
                                 std::filesystem::path file,
                                 std::function<void(const std::string&)> errorLog = {});
    ~LibnotifyNotificationService() override;
    LibnotifyNotificationService(const LibnotifyNotificationService&) = delete;
    LibnotifyNotificationService& operator=(const LibnotifyNotificationService&) = delete;

    // A desktop never asks: notifications are allowed.
    [[nodiscard]] bool HasPermission() const override { return true; }

private:
    void Show(const LocalNotification& notification) override;
    bool EnsureInitialized();

    std::string appName_;
    bool initialized_ = false;
    bool failed_ = false;
};

}  // namespace engine
