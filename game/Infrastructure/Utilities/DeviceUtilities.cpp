// Screen size and advertising id of the device.
#include "game/Infrastructure/Utilities/DeviceUtilities.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"

namespace korvel::Plovets::Infrastructure::Utilities {

// Judges the device's size class and fetches its advertising id. The overloads without arguments
// feed the current screen size and DesktopDpi to the ones that calculate, where pixels divided by
// dpi give inches and Pythagoras gives the diagonal.
float DeviceUtilities::DeviceDiagonalSizeInInches(int width, int height, float dpi) {
    const float w = static_cast<float>(width) / dpi;
    const float h = static_cast<float>(height) / dpi;
    return std::sqrt(w * w + h * h);
}

float DeviceUtilities::DeviceDiagonalSizeInInches() {
    return DeviceDiagonalSizeInInches(engine::Screen::width(), engine::Screen::height(),
                                      DesktopDpi);
}

bool DeviceUtilities::IsDeviceTablet(int width, int height, float dpi) {
    const int longSide = std::max(width, height);
    const int shortSide = std::min(width, height);
    // Prevents a division by zero when a screen dimension is zero, and rejects negative sizes.
    if (shortSide <= 0)
        return false;
    const float ratio = static_cast<float>(longSide) / static_cast<float>(shortSide);
    // Both limits are strict. A 2048 x 1536 screen at 264 dpi has ratio 1.33 and a diagonal of
    // about 9.7 inches, so it is a tablet; a ratio of exactly 2 is not.
    return ratio < 2.0f && DeviceDiagonalSizeInInches(width, height, dpi) > 6.5f;
}

bool DeviceUtilities::IsDeviceTablet() {
    return IsDeviceTablet(engine::Screen::width(), engine::Screen::height(), DesktopDpi);
}

std::string DeviceUtilities::GetAndroidAdvertiserId(const engine::IAdvertisingIdService& service,
                                                    bool& succeeded) {
    // Cleared first, so a missing id or an exception leaves it false; callers tell failure by this
    // flag as well as by the empty string.
    succeeded = false;
    try {
        std::optional<std::string> id = service.AdvertisingId();
        if (!id) {
            engine::Debug::LogError("[DeviceUtilities] the device has no advertising id");
            return {};
        }
        succeeded = true;
        return *id;
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[DeviceUtilities] advertising id: ") + error.what());
        return {};
    }
}

}  // namespace korvel::Plovets::Infrastructure::Utilities
