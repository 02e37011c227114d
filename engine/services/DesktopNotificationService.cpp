// The desktop's choice of notification service.
#include "engine/services/DesktopNotificationService.h"

#include "engine/core/Application.h"
#include "engine/services/RecordingNotificationService.h"
#include "engine/services/libnotify/LibnotifyNotificationService.h"

namespace engine {

// Settles the table's file path first, so either service gets the same file for the same folder,
// then builds the recording service for headless runs and the libnotify one otherwise.
std::shared_ptr<ILocalNotificationService> DesktopNotificationService::Create(
    std::shared_ptr<const IDeviceClock> clock, bool headless, std::filesystem::path folder) {
    if (folder.empty())
        folder = Application::persistentDataPath();
    std::filesystem::path file = folder / ScheduledNotificationTable::FileName;
    // Each branch moves clock and file away, so neither can be used after its return expression.
    if (headless)
        return std::make_shared<RecordingNotificationService>(std::move(clock), std::move(file));
    return std::make_shared<LibnotifyNotificationService>("Plovets", std::move(clock),
                                                          std::move(file));
}

}  // namespace engine
