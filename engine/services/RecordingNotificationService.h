// The local-notification service of headless runs and tests: a due notice is not shown
// anywhere, only kept in the list of delivered notices.
#pragma once

#include <vector>

#include "engine/services/ScheduledNotificationTable.h"

namespace engine {

class RecordingNotificationService final : public ScheduledNotificationTable {
public:
    using ScheduledNotificationTable::ScheduledNotificationTable;

    [[nodiscard]] const std::vector<LocalNotification>& Delivered() const { return delivered_; }
    [[nodiscard]] int PermissionRequests() const { return permissionRequests_; }
    void RequestPermission() override {
        ++permissionRequests_;
        ScheduledNotificationTable::RequestPermission();
    }

private:
    void Show(const LocalNotification& notification) override {
        delivered_.push_back(notification);
    }

    std::vector<LocalNotification> delivered_;
    int permissionRequests_ = 0;
};

}  // namespace engine
