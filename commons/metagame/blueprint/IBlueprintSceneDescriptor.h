// The bookstore scene's descriptor as the plugin reads it: the host's scene
// descriptor plus the scene's settings.
#pragma once

#include "commons/metagame/ISceneDescriptor.h"
#include "commons/metagame/blueprint/BlueprintSceneSettings.h"

namespace korvel::Commons::MetaGame::Blueprint {

class IBlueprintSceneDescriptor : public ISceneDescriptor {
public:
    [[nodiscard]] virtual const BlueprintSceneSettings& Settings() const = 0;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
