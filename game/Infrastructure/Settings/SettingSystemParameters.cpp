// Linking the sound-control handler by name.
#include "game/Infrastructure/Settings/SettingSystemParameters.h"

#include "engine/serialization/JsonSettingsReader.h"

namespace korvel::Plovets::Infrastructure {

// Resolves the configured handler name to the shared handler object, so the settings switches act
// on the same instance as the effect settings.
void SettingSystemParameters::LinkHandler(
    const korvel::Commons::Fx::FxSystemSettings& fxSettings, const std::string& source) {
    // Casting a null pointer gives null, so an unknown name and a handler of another kind both
    // reach the failure below.
    SoundControlHandler = std::dynamic_pointer_cast<korvel::Commons::Fx::SoundControlHandler>(
        fxSettings.Find(soundControlHandler));
    if (!SoundControlHandler) {
        engine::JsonSettingsReader::Fail(
            source, "soundControlHandler",
            "names '" + soundControlHandler +
                "', which is not a SoundControlHandler of the effect settings");
    }
}

}  // namespace korvel::Plovets::Infrastructure
