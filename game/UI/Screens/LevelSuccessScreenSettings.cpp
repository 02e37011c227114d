// Reading the success screen's settings.
#include "game/UI/Screens/LevelSuccessScreenSettings.h"

#include "engine/serialization/JsonSettingsReader.h"

namespace korvel::Plovets::UI::Screens {

// Fills the settings from the JSON file, then checks their values, so a caller only receives
// settings that passed. The reader handles presence and type; the limits on times and bursts are
// applied here, after reading, because the table below copies the values.
LevelSuccessScreenSettings LevelSuccessScreenSettings::Load(const std::filesystem::path& file) {
    using engine::JsonSettingsReader;
    LevelSuccessScreenSettings settings;
    const std::string source = file.string();
    JsonSettingsReader::Read(JsonSettingsReader::ParseFile(file), settings, source);
    const std::pair<const char*, float> times[] = {
        {"hammerEmergenceTime", settings.hammerEmergenceTime},
        {"celebrationElementsEmergenceTime", settings.celebrationElementsEmergenceTime},
        {"initialCurrencyEmergenceTime", settings.initialCurrencyEmergenceTime},
        {"hammerSpawnDelayTime", settings.hammerSpawnDelayTime},
        {"multiplierAnimationTime", settings.multiplierAnimationTime}};
    for (const auto& [field, seconds] : times) {
        // Written as a negated comparison so that NaN, which fails every ordering test, is
        // rejected too. 0 and 60 pass; -0.1 and 60.5 do not.
        if (!(seconds >= 0.0f) || seconds > 60.0f)
            JsonSettingsReader::Fail(source, field, "must be from 0 to 60 seconds");
    }
    settings.leftCelebrationBurst.Check(source, "leftCelebrationBurst");
    settings.rightCelebrationBurst.Check(source, "rightCelebrationBurst");
    settings.multiplierBurst.Check(source, "multiplierBurst");
    return settings;
}

}  // namespace korvel::Plovets::UI::Screens
