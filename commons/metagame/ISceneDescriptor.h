// Placed in a meta plugin's scene so the host can find the scene's camera
// controller once the scene is loaded.
#pragma once

#include "commons/metagame/IMetaCameraController.h"

namespace korvel::Commons::MetaGame {

class ISceneDescriptor {
public:
    virtual ~ISceneDescriptor() = default;
    // The scene's own camera controller, or null when the main camera brings one.
    [[nodiscard]] virtual IMetaCameraController* CameraController() const = 0;
};

}  // namespace korvel::Commons::MetaGame
