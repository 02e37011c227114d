// The bookstore scene's camera rig. It remembers the main camera it takes
// over and where it was last asked to look; the camera's own moves in the
// bookstore are not built yet, so its defaults leave the camera as it is.
#pragma once

#include <optional>

#include "commons/metagame/blueprint/CameraFocusType.h"
#include "commons/metagame/blueprint/IBlueprintCameraController.h"
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

namespace korvel::Plovets::Metagame::Blueprint {

class BookstoreCamera final : public engine::Component,
                              public korvel::Commons::MetaGame::Blueprint::IBlueprintCameraController {
public:
    using CameraFocusType = korvel::Commons::MetaGame::Blueprint::CameraFocusType;
    struct Focus {
        engine::Vector3 position;
        CameraFocusType type;
    };

    void SetMain(engine::Camera* camera) override { mainCamera = camera; }
    void SetDefaults() override {}
    void ReturnToDefaults() override { focus.reset(); }
    void Initialize(const korvel::Commons::MetaGame::Blueprint::CameraSettings&,
                    korvel::Commons::MetaGame::Blueprint::IBlueprintPersistentData&,
                    korvel::Commons::MetaGame::Blueprint::IExpeditableAnimationController&) override {
        ++initializations;
    }
    void Terminate() override { focus.reset(); }

    void SetCameraFocusOn(engine::Vector3 position, CameraFocusType type) {
        focus = Focus{position, type};
    }
    void ReleaseFocus() { focus.reset(); }

    [[nodiscard]] engine::Camera* MainCamera() const { return mainCamera.Get(); }
    [[nodiscard]] const std::optional<Focus>& CurrentFocus() const { return focus; }
    [[nodiscard]] int Initializations() const { return initializations; }

private:
    engine::Handle<engine::Camera> mainCamera;
    std::optional<Focus> focus;
    int initializations = 0;
};

}  // namespace korvel::Plovets::Metagame::Blueprint
