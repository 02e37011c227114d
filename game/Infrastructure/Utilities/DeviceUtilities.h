// Facts about the device the game runs on: whether its screen counts as a tablet's (the
// player controls pick their drag tuning by it) and its advertising id (developer test
// devices).
#pragma once

#include <string>

#include "engine/services/IAdvertisingIdService.h"

namespace korvel::Plovets::Infrastructure::Utilities {

class DeviceUtilities {
public:
    DeviceUtilities() = delete;

    // A desktop display reports this many dots per inch.
    static constexpr float DesktopDpi = 96.0f;

    // sqrt((width / dpi)^2 + (height / dpi)^2), sizes in pixels.
    [[nodiscard]] static float DeviceDiagonalSizeInInches(int width, int height, float dpi);
    // The running screen at the desktop's dpi.
    [[nodiscard]] static float DeviceDiagonalSizeInInches();
    // Long side / short side below 2 and a diagonal above 6.5 inches.
    [[nodiscard]] static bool IsDeviceTablet(int width, int height, float dpi);
    [[nodiscard]] static bool IsDeviceTablet();

    // The device's advertising id through the platform's service. A service that cannot
    // tell it is logged as an error and gives the empty text with succeeded false.
    [[nodiscard]] static std::string GetAndroidAdvertiserId(
        const engine::IAdvertisingIdService& service, bool& succeeded);
};

}  // namespace korvel::Plovets::Infrastructure::Utilities
