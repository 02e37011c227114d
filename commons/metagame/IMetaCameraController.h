// The camera rig of a meta scene: it takes over the game's main camera while
// the scene is shown and gives it back as it was when the scene goes.
#pragma once

namespace engine {
class Camera;
}

namespace korvel::Commons::MetaGame {

class IMetaCameraController {
public:
    virtual ~IMetaCameraController() = default;
    virtual void SetMain(engine::Camera* mainCamera) = 0;
    virtual void SetDefaults() = 0;
    virtual void ReturnToDefaults() = 0;
};

}  // namespace korvel::Commons::MetaGame
