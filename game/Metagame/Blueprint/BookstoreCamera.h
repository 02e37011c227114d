// The bookstore scene's camera rig. It remembers the main camera it takes
// over; the camera's moves in the bookstore are not built yet, so defaults
// leave the camera as it is.
#pragma once

#include "commons/metagame/IMetaCameraController.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BookstoreCamera final : public engine::Component,
                              public korvel::Commons::MetaGame::IMetaCameraController {
public:
    void SetMain(engine::Camera* camera) override { mainCamera = camera; }
    void SetDefaults() override {}
    void ReturnToDefaults() override {}
    [[nodiscard]] engine::Camera* MainCamera() const { return mainCamera.Get(); }

private:
    engine::Handle<engine::Camera> mainCamera;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
