// Picks the local-notification service of a desktop run: real desktop notifications in a
// window run, the recording stand-in in a headless one (no desktop to show them on, and
// every headless run must be the same).
#pragma once

#include <filesystem>
#include <memory>

#include "engine/services/IDeviceClock.h"
#include "engine/services/ILocalNotificationService.h"

namespace engine {

class DesktopNotificationService {
public:
    DesktopNotificationService() = delete;
    // The table lives in FileName of the given folder (the app's data folder when empty).
    [[nodiscard]] static std::shared_ptr<ILocalNotificationService> Create(
        std::shared_ptr<const IDeviceClock> clock, bool headless,
        std::filesystem::path folder = {});
};

}  // namespace engine
