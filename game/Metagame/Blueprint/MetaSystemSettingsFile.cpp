// Reading the meta-plugin host's settings file.
#include "game/Metagame/Blueprint/MetaSystemSettingsFile.h"

#include "engine/serialization/JsonSettingsReader.h"
#include "game/Metagame/Blueprint/BookstoreLayoutLoader.h"
#include "game/Metagame/Roaming/RoamingCharactersLoader.h"

namespace korvel::Plovets::Metagame::Blueprint {

// Reads the settings file once, checks the plugin's part and then loads the files that part names
// from the same folder. The layout comes before the characters, because the characters loader
// takes the finished layout as input. The result is a copy of the host's settings with the
// completed plugin settings attached.
std::shared_ptr<korvel::Commons::MetaGame::MetaSystemSettings> MetaSystemSettingsFile::Read(
    const std::filesystem::path& file) {
    const auto read = engine::JsonSettingsReader::ReadFile<MetaSystemSettingsFile>(file);
    if (read->plugin.sceneName.empty()) {
        engine::JsonSettingsReader::Fail(file.string(), "PluginGlobalSettings.SceneName",
                                         "must name the plugin's scene");
    }
    // Only plain file names: the settings cannot point the game elsewhere.
    const auto plainName = [&file](const std::string& name, const char* field) {
        const std::filesystem::path path(name);
        // A name with a folder in it differs from its own filename(): "a/b.json" gives "b.json"
        // and is refused. "." and ".." equal theirs, so they are tested separately.
        if (path.empty() || path != path.filename() || path == "." || path == "..") {
            engine::JsonSettingsReader::Fail(file.string(), field,
                                             "must be a file name in the settings folder");
        }
        return path;
    };
    const std::filesystem::path layoutName =
        plainName(read->plugin.LayoutFile, "PluginGlobalSettings.LayoutFile");
    auto plugin = std::make_shared<BookstoreGlobalSettings>(read->plugin);
    plugin->Layout = BookstoreLayoutLoader::ReadFile(file.parent_path() / layoutName);
    // The characters file is optional and an empty name skips it; plainName would refuse that
    // name.
    if (!read->plugin.CharactersFile.empty()) {
        plugin->Characters = Roaming::RoamingCharactersLoader::ReadFile(
            file.parent_path() / plainName(read->plugin.CharactersFile, "PluginGlobalSettings.CharactersFile"),
            *plugin->Layout);
    }
    auto settings = std::make_shared<korvel::Commons::MetaGame::MetaSystemSettings>(read->host);
    settings->pluginGlobalSettings = plugin;
    return settings;
}

}  // namespace korvel::Plovets::Metagame::Blueprint
