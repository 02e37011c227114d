// A meta-game plugin: a part of the game with its own scene, saved record and
// UI layer, created and driven by the meta-plugin host.
#pragma once

#include <memory>

#include "commons/metagame/IMetaCameraController.h"
#include "commons/metagame/IMetaPersistentData.h"
#include "commons/metagame/IMetaPluginGlobalSettings.h"
#include "commons/metagame/IMetaPluginUI.h"
#include "commons/metagame/ISceneDescriptor.h"
#include "commons/metagame/MetaPluginGlobalGlobalSettingsBase.h"

namespace korvel::Commons::MetaGame {

class IMetaPlugin {
public:
    virtual ~IMetaPlugin() = default;
    virtual void Initialize(std::shared_ptr<IMetaPersistentData> persistence,
                            std::shared_ptr<MetaPluginGlobalGlobalSettingsBase>
                                settingsPluginGlobalSettings) = 0;
    virtual void IntroduceUi(IMetaPluginUI& ui) = 0;
    // Runs the plugin in its freshly set-up scene.
    virtual void Execute() = 0;
    // The scene is about to go.
    virtual void Terminate() = 0;
    [[nodiscard]] virtual std::shared_ptr<IMetaPluginGlobalSettings> PluginGlobalSettings()
        const = 0;
    // The descriptor of the scene set up last, or null before the first.
    [[nodiscard]] virtual ISceneDescriptor* Descriptor() const = 0;
    virtual void SetupScene(ISceneDescriptor& sceneDescriptor,
                            IMetaCameraController& mainCamera) = 0;
};

}  // namespace korvel::Commons::MetaGame
