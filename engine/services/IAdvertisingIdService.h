// The device's advertising id: the one identifier a developer registers to mark a device
// as a test device.
#pragma once

#include <optional>
#include <string>

namespace engine {

class IAdvertisingIdService {
public:
    virtual ~IAdvertisingIdService() = default;
    // Nothing when the device cannot tell it; may throw on a platform failure.
    [[nodiscard]] virtual std::optional<std::string> AdvertisingId() const = 0;
};

}  // namespace engine
