// The meta camera as the bookstore plugin drives it: set up with the scene's
// camera settings when the scene runs, told before the scene goes.
#pragma once

#include "commons/metagame/IMetaCameraController.h"
#include "commons/metagame/blueprint/CameraSettings.h"
#include "commons/metagame/blueprint/IBlueprintPersistentData.h"
#include "commons/metagame/blueprint/IExpeditableAnimationController.h"

namespace korvel::Commons::MetaGame::Blueprint {

class IBlueprintCameraController : public IMetaCameraController {
public:
    // `animations` is finished at once when the player touches the screen
    // during an automatic move.
    virtual void Initialize(const CameraSettings& settings, IBlueprintPersistentData& persistence,
                            IExpeditableAnimationController& animations) = 0;
    virtual void Terminate() = 0;
};

}  // namespace korvel::Commons::MetaGame::Blueprint
