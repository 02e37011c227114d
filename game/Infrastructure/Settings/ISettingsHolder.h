// The on/off state of the player's switches, for the systems that respect
// them (haptics, sounds, analytics).
#pragma once

namespace korvel::Plovets::Infrastructure {

class ISettingsHolder {
public:
    virtual ~ISettingsHolder() = default;
    // settingType: 0 sound, 1 music, 2 haptic.
    virtual bool IsOn(int settingType) const = 0;
};

}  // namespace korvel::Plovets::Infrastructure
