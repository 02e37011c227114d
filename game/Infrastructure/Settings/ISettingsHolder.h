// The on/off state of the player's switches, for the systems that respect
// them (haptics, sounds, analytics).
#pragma once

#include "game/Infrastructure/Settings/SettingType.h"

namespace korvel::Plovets::Infrastructure {

class ISettingsHolder {
public:
    virtual ~ISettingsHolder() = default;
    // True when the switch is on; false for a value outside the enumeration.
    [[nodiscard]] virtual bool GetSettingState(SettingType settingType) const = 0;
};

}  // namespace korvel::Plovets::Infrastructure
