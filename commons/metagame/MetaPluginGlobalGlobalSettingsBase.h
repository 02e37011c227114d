// The base of a meta plugin's own settings record, which the host's settings
// carry and hand to the plugin when it is initialised.
#pragma once

#include <string>

#include "commons/metagame/IMetaPluginGlobalSettings.h"

namespace korvel::Commons::MetaGame {

class MetaPluginGlobalGlobalSettingsBase : public IMetaPluginGlobalSettings {
public:
    [[nodiscard]] const std::string& SceneName() const override = 0;
    virtual void SetSceneName(std::string sceneName) = 0;
};

}  // namespace korvel::Commons::MetaGame
