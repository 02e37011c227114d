// What the host reads of a meta plugin's own settings: the scene it lives in.
#pragma once

#include <string>

namespace korvel::Commons::MetaGame {

class IMetaPluginGlobalSettings {
public:
    virtual ~IMetaPluginGlobalSettings() = default;
    [[nodiscard]] virtual const std::string& SceneName() const = 0;
};

}  // namespace korvel::Commons::MetaGame
