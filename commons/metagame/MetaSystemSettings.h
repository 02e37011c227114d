// Settings record of the meta-plugin host. The plugin's own settings record
// is read by the game, which knows its type, and attached after the fields
// below have been read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "commons/metagame/IMetaSystemSettings.h"

namespace korvel::Commons::MetaGame {

// Keeps the host's settings as plain fields, which a visitor passed to Fields can fill and the
// host reads through the const overrides. The string getters return references into this record,
// so it must outlive their use.
class MetaSystemSettings final : public IMetaSystemSettings {
public:
    static constexpr const char* TypeName = "korvel.Commons.MetaGame.MetaSystemSettings";

    std::string pluginTypeName;
    std::string pluginPersistenceTypeName;
    std::string pluginNamespace;
    std::string pluginAssembly;
    std::string pluginUiTypeName;
    std::string pluginUiNamespace;
    std::string pluginUiAssembly;
    // Stays 0 unless read. Changing it makes the host look under another key, where it stores a
    // fresh record if there is none.
    std::int32_t persistenceKey = 0;
    // Not visited by Fields, so it is null until attached; the host throws when it needs the scene
    // name and this is still null.
    std::shared_ptr<MetaPluginGlobalGlobalSettingsBase> pluginGlobalSettings;

    template <class V>
    void Fields(V& v) {
        // These key texts are separate from the member names: renaming a member leaves them
        // unchanged.
        v("PluginTypeName", pluginTypeName);
        v("PluginPersistenceTypeName", pluginPersistenceTypeName);
        v("PluginNamespace", pluginNamespace);
        v("PluginAssembly", pluginAssembly);
        v("PluginUiTypeName", pluginUiTypeName);
        v("PluginUiNamespace", pluginUiNamespace);
        v("PluginUiAssembly", pluginUiAssembly);
        v("PersistenceKey", persistenceKey);
    }

    const std::string& PluginTypeName() const override { return pluginTypeName; }
    const std::string& PluginNamespace() const override { return pluginNamespace; }
    const std::string& PluginAssembly() const override { return pluginAssembly; }
    const std::string& PluginPersistenceTypeName() const override {
        return pluginPersistenceTypeName;
    }
    const std::string& PluginUiTypeName() const override { return pluginUiTypeName; }
    const std::string& PluginUiNamespace() const override { return pluginUiNamespace; }
    const std::string& PluginUiAssembly() const override { return pluginUiAssembly; }
    std::int32_t PersistenceKey() const override { return persistenceKey; }
    // The caller shares ownership through the returned copy.
    std::shared_ptr<MetaPluginGlobalGlobalSettingsBase> PluginGlobalSettings() const override {
        return pluginGlobalSettings;
    }
};

}  // namespace korvel::Commons::MetaGame
