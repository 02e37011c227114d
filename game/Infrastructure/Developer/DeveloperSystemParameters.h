// Settings record of the developer system: the registered test devices.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Infrastructure/Developer/AllowedDeviceArray.h"

namespace korvel::Plovets::Infrastructure {

class DeveloperSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Infrastructure.DeveloperSystemParameters";
    // Remote configuration binds active as "Utility.DevMenu.Active" and allowedDeviceArray
    // (a JSON value) as "Utility.DevMenu.AllowedDeviceList".
    static constexpr const char* RemoteTarget = "Utility";
    static constexpr const char* ActiveRemoteId = "DevMenu.Active";
    static constexpr const char* AllowedDevicesRemoteId = "DevMenu.AllowedDeviceList";

    // Not read by the game.
    bool active = false;
    AllowedDeviceArray allowedDeviceArray;

    template <class V>
    void Fields(V& v) {
        v("active", active);
        v("allowedDeviceArray", allowedDeviceArray);
    }
};

}  // namespace korvel::Plovets::Infrastructure
