// Reading and checking the race panel's settings.
#include "game/UI/FakeRace/FakeRacePanelSettings.h"

#include <set>

#include "engine/serialization/JsonSettingsReader.h"

namespace korvel::Plovets::UI::FakeRace {

// Parses the JSON file into a settings object through its Fields method, then checks what the
// types alone cannot express: count ranges, enough colours and usable reward entries. Checks run
// in order and the first failure ends the load, so a caller receives either fully checked settings
// or an error.
FakeRacePanelSettings FakeRacePanelSettings::Load(const std::filesystem::path& file,
                                                  const std::map<std::string, std::string>& themeIcons) {
    using engine::JsonSettingsReader;
    FakeRacePanelSettings settings;
    const std::string source = file.string();
    JsonSettingsReader::Read(JsonSettingsReader::ParseFile(file), settings, source);
    if (settings.placementRowCount < 1 || settings.placementRowCount > 12)
        JsonSettingsReader::Fail(source, "placementRowCount", "must be from 1 to 12");
    if (settings.progressMarkCount < 1 || settings.progressMarkCount > 20)
        JsonSettingsReader::Fail(source, "progressMarkCount", "must be from 1 to 20");
    // More than 13 colours are accepted; fewer would leave some icon index from 0 to 12 without
    // one.
    if (settings.participantColors.size() < IconCount)
        JsonSettingsReader::Fail(source, "participantColors",
                                 "must hold 13 colours (the player's, then 12 opponents')");
    std::set<std::string> names;
    for (std::size_t i = 0; i < settings.rewardRepresentations.size(); ++i) {
        const auto& reward = settings.rewardRepresentations[i];
        const std::string field = "rewardRepresentations[" + std::to_string(i) + "]";
        if (reward.rewardName.empty())
            JsonSettingsReader::Fail(source, field + ".rewardName", "must name the reward");
        // insert reports false in second when the name is already present, so the later entry is
        // blamed: equal names at 0 and 3 fail on rewardRepresentations[3].rewardName.
        if (!names.insert(reward.rewardName).second)
            JsonSettingsReader::Fail(source, field + ".rewardName",
                                     "'" + reward.rewardName + "' is listed more than once");
        if (themeIcons.count(reward.icon) == 0)
            JsonSettingsReader::Fail(source, field + ".icon",
                                     "'" + reward.icon + "' is not an icon of the theme");
    }
    return settings;
}

}  // namespace korvel::Plovets::UI::FakeRace
