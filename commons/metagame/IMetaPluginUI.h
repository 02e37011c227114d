// A meta plugin's UI layer: it is connected to the plugin and the scene's
// camera controller each time the plugin's scene has been set up.
#pragma once

namespace korvel::Commons::MetaGame {

class IMetaPlugin;
class IMetaCameraController;

class IMetaPluginUI {
public:
    virtual ~IMetaPluginUI() = default;
    virtual void SetupMetaPlugin(IMetaPlugin& metaPlugin,
                                 IMetaCameraController& metaCameraController) = 0;
};

}  // namespace korvel::Commons::MetaGame
