// The registered developer test devices.
#pragma once

#include <vector>

#include "game/Infrastructure/Developer/DeviceAdvIDHolder.h"

namespace korvel::Plovets::Infrastructure {

// Wraps the device list in a record of its own, so that it can be read as one value under the key
// "allowedDevices".
struct AllowedDeviceArray {
    static constexpr const char* TypeName = "korvel.Plovets.Infrastructure.AllowedDeviceArray";

    std::vector<DeviceAdvIDHolder> allowedDevices;

    template <class V>
    void Fields(V& v) {
        v("allowedDevices", allowedDevices);
    }
};

}  // namespace korvel::Plovets::Infrastructure
