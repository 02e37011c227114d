// The bookstore plugin's UI layer: at every scene set-up it introduces itself
// to the plugin. The bookstore's panels are not built yet.
#pragma once

#include "commons/metagame/IMetaClass.h"
#include "commons/metagame/IMetaPlugin.h"
#include "commons/metagame/IMetaPluginUI.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BlueprintUiMain final : public korvel::Commons::MetaGame::IMetaClass,
                              public korvel::Commons::MetaGame::IMetaPluginUI {
public:
    void SetupMetaPlugin(korvel::Commons::MetaGame::IMetaPlugin& metaPlugin,
                         korvel::Commons::MetaGame::IMetaCameraController&) override {
        metaPlugin.IntroduceUi(*this);
    }
};

}  // namespace korvel::Plovets::Metagame::Blueprint
