// Reading the meta-plugin host's settings file.
#include "game/Metagame/Blueprint/MetaSystemSettingsFile.h"

#include "engine/serialization/JsonSettingsReader.h"

namespace korvel::Plovets::Metagame::Blueprint {

std::shared_ptr<korvel::Commons::MetaGame::MetaSystemSettings> MetaSystemSettingsFile::Read(
    const std::filesystem::path& file) {
    const auto read = engine::JsonSettingsReader::ReadFile<MetaSystemSettingsFile>(file);
    if (read->plugin.sceneName.empty()) {
        engine::JsonSettingsReader::Fail(file.string(), "PluginGlobalSettings.SceneName",
                                         "must name the plugin's scene");
    }
    auto settings = std::make_shared<korvel::Commons::MetaGame::MetaSystemSettings>(read->host);
    settings->pluginGlobalSettings = std::make_shared<BlueprintGlobalSettings>(read->plugin);
    return settings;
}

}  // namespace korvel::Plovets::Metagame::Blueprint
