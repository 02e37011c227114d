// The bookstore plugin's own settings: the scene it lives in. Read as the
// "PluginGlobalSettings" object of the meta-plugin host's settings file.
#pragma once

#include <string>

#include "commons/metagame/MetaPluginGlobalGlobalSettingsBase.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BlueprintGlobalSettings final : public korvel::Commons::MetaGame::MetaPluginGlobalGlobalSettingsBase {
public:
    std::string sceneName;

    template <class V>
    void Fields(V& v) {
        v("SceneName", sceneName);
    }

    const std::string& SceneName() const override { return sceneName; }
    void SetSceneName(std::string name) override { sceneName = std::move(name); }
};

}  // namespace korvel::Plovets::Metagame::Blueprint
