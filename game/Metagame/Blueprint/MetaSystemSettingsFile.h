// The meta-plugin host's settings file as the game reads it: the host's
// fields and, under "PluginGlobalSettings", the bookstore plugin's own
// settings, which only the game knows the type of, with the bookstore's
// layout file they name.
#pragma once

#include <filesystem>
#include <memory>

#include "commons/metagame/MetaSystemSettings.h"
#include "game/Metagame/Blueprint/BookstoreGlobalSettings.h"

namespace korvel::Plovets::Metagame::Blueprint {

struct MetaSystemSettingsFile {
    korvel::Commons::MetaGame::MetaSystemSettings host;
    BookstoreGlobalSettings plugin;

    template <class V>
    void Fields(V& v) {
        host.Fields(v);
        v("PluginGlobalSettings", plugin);
    }

    // The settings with the plugin's settings and layout attached; a bad file
    // (this one or the layout) is an engine::SettingsError naming the file and field.
    static std::shared_ptr<korvel::Commons::MetaGame::MetaSystemSettings> Read(
        const std::filesystem::path& file);
};

}  // namespace korvel::Plovets::Metagame::Blueprint
