// Reading the meta-plugin host's settings file.
#include "game/Metagame/Blueprint/MetaSystemSettingsFile.h"

#include "engine/serialization/JsonSettingsReader.h"
#include "game/Metagame/Blueprint/BookstoreLayoutLoader.h"

namespace korvel::Plovets::Metagame::Blueprint {

std::shared_ptr<korvel::Commons::MetaGame::MetaSystemSettings> MetaSystemSettingsFile::Read(
    const std::filesystem::path& file) {
    const auto read = engine::JsonSettingsReader::ReadFile<MetaSystemSettingsFile>(file);
    if (read->plugin.sceneName.empty()) {
        engine::JsonSettingsReader::Fail(file.string(), "PluginGlobalSettings.SceneName",
                                         "must name the plugin's scene");
    }
    const std::filesystem::path layoutName(read->plugin.LayoutFile);
    // Only a plain file name: the setting cannot point the game elsewhere.
    if (layoutName.empty() || layoutName != layoutName.filename() || layoutName == "." ||
        layoutName == "..") {
        engine::JsonSettingsReader::Fail(file.string(), "PluginGlobalSettings.LayoutFile",
                                         "must be a file name in the settings folder");
    }
    auto plugin = std::make_shared<BookstoreGlobalSettings>(read->plugin);
    plugin->Layout = BookstoreLayoutLoader::ReadFile(file.parent_path() / layoutName);
    auto settings = std::make_shared<korvel::Commons::MetaGame::MetaSystemSettings>(read->host);
    settings->pluginGlobalSettings = plugin;
    return settings;
}

}  // namespace korvel::Plovets::Metagame::Blueprint
