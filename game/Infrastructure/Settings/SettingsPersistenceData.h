// The saved switches record. Only the haptic switch is read back; the sound
// and music fields mirror the sound-control handler's states when written.
#pragma once

namespace korvel::Plovets::Infrastructure {

struct SettingsPersistenceData {
    static constexpr const char* TypeName =
        "korvel.Plovets.Infrastructure.Settings.SettingsPersistenceData";
    static constexpr int Key = 9;

    bool isSoundOn = true;
    bool isMusicOn = true;
    bool isHapticOn = true;

    template <class V>
    void Fields(V& v) {
        v("isSoundOn", isSoundOn);
        v("isMusicOn", isMusicOn);
        v("isHapticOn", isHapticOn);
    }
};

}  // namespace korvel::Plovets::Infrastructure
