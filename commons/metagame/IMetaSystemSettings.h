// What the meta-plugin host reads of its settings: the names of the plugin's
// three classes, the save key of the plugin's record and the plugin's own
// settings.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/metagame/MetaPluginGlobalGlobalSettingsBase.h"

namespace korvel::Commons::MetaGame {

class IMetaSystemSettings : public korvel::Commons::ISystemParameters {
public:
    [[nodiscard]] virtual const std::string& PluginTypeName() const = 0;
    [[nodiscard]] virtual const std::string& PluginNamespace() const = 0;
    [[nodiscard]] virtual const std::string& PluginAssembly() const = 0;
    [[nodiscard]] virtual const std::string& PluginPersistenceTypeName() const = 0;
    [[nodiscard]] virtual const std::string& PluginUiTypeName() const = 0;
    [[nodiscard]] virtual const std::string& PluginUiNamespace() const = 0;
    [[nodiscard]] virtual const std::string& PluginUiAssembly() const = 0;
    [[nodiscard]] virtual std::int32_t PersistenceKey() const = 0;
    [[nodiscard]] virtual std::shared_ptr<MetaPluginGlobalGlobalSettingsBase>
    PluginGlobalSettings() const = 0;
};

}  // namespace korvel::Commons::MetaGame
