// The notices of a local-notification service by id, with their status, kept in a JSON file
// in the player's data folder so a notice scheduled before a quit is still known at the next
// start (one that fell due while the game was closed counts as delivered and is not shown).
// Services over it differ only in how a due notice is shown.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/services/IDeviceClock.h"
#include "engine/services/ILocalNotificationService.h"

namespace engine {

class ScheduledNotificationTable : public ILocalNotificationService {
public:
    static constexpr const char* FileName = "notifications.json";

    // file empty: the table lives in memory only. A file that cannot be read is reported
    // to errorLog (default: the error log) naming the file and what is wrong, moved to
    // FILE.unreadable, and the table starts empty.
    ScheduledNotificationTable(std::shared_ptr<const IDeviceClock> clock,
                               std::filesystem::path file,
                               std::function<void(const std::string&)> errorLog = {});

    void RegisterChannel(const NotificationChannel& channel) override;
    [[nodiscard]] bool HasPermission() const override { return permission_; }
    void RequestPermission() override { permission_ = true; }
    [[nodiscard]] NotificationStatus Status(int id) const override;
    void Send(const LocalNotification& notification) override;
    void Update(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void DeliverDue() override;

    // Every notice still waiting, by id.
    [[nodiscard]] std::map<int, LocalNotification> Pending() const;
    [[nodiscard]] const std::map<std::string, NotificationChannel>& Channels() const {
        return channels_;
    }

protected:
    // Shows one notice that is due; an error thrown here is logged and the notice still
    // counts as delivered, so a broken desktop never shows it again and again.
    virtual void Show(const LocalNotification& notification) = 0;
    void LogError(const std::string& message) const;

private:
    struct Entry {
        LocalNotification notification;
        NotificationStatus status = NotificationStatus::Scheduled;
    };

    void Load();
    void Store() const;

    std::shared_ptr<const IDeviceClock> clock_;
    std::filesystem::path file_;
    std::function<void(const std::string&)> errorLog_;
    std::map<int, Entry> entries_;
    std::map<std::string, NotificationChannel> channels_;
    bool permission_ = false;
};

}  // namespace engine
