// Building the level scene and naming its layers.
#include "game/Level/LevelScene.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Physics2DRaycaster.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/CoreGameplay/LevelSystems/Blocks/TetrominoBlock.h"
#include "game/CoreGameplay/Player/DragInput.h"

namespace korvel::Plovets::Level {

// Defines how the level scene is put together and which layers split pointer input between the
// pieces and the play area. Register names the layers and stores a builder that runs later, when
// the scene is built; the builder sets up the camera and a large input surface. ViewBorders
// derives its extents from the same CameraSize the builder gives the camera, so the two stay in
// step.
void LevelScene::RegisterLayers() {
    using CoreGameplay::LevelSystems::Blocks::TetrominoBlock;
    engine::LayerMask::SetLayerName(PlovetLayer, TetrominoBlock::PlovetLayerName);
    engine::LayerMask::SetLayerName(PickedUpPlovetLayer, TetrominoBlock::PickedUpPlovetLayerName);
    engine::LayerMask::SetLayerName(PlayAreaLayer, "PlayArea");
}

int LevelScene::PickerLayerMask() {
    // The bits for layers 10 and 2 make 1024 + 4 = 1028, and the inversion selects every other
    // layer, including the piece layers 8 and 9.
    return ~((1 << PlayAreaLayer) | (1 << 2));
}

CoreGameplay::AreaBorders LevelScene::ViewBorders() {
    // A portrait 9:16 view is assumed when no engine is running or the screen has no usable size,
    // which also avoids dividing by a zero height. At that aspect the half width is 8 * 0.5625 =
    // 4.5, giving borders of -4.5, 4.5, 8 and -8.
    float aspect = 9.0f / 16.0f;
    if (engine::Engine* running = engine::Engine::Current()) {
        const int width = running->platform().ScreenWidth();
        const int height = running->platform().ScreenHeight();
        if (width > 0 && height > 0)
            aspect = static_cast<float>(width) / static_cast<float>(height);
    }
    return {-CameraSize * aspect, CameraSize * aspect, CameraSize, -CameraSize};
}

void LevelScene::Register(const std::string& sceneName, engine::Color paper) {
    RegisterLayers();
    // The colour is captured by value because the builder outlives this call.
    engine::SceneManager::RegisterScene(sceneName, [paper](engine::Scene&) {
        // The level is seen through the game's main camera; a level played on its own brings
        // a camera of its own.
        engine::Camera* camera = engine::Camera::main();
        if (camera == nullptr) {
            engine::GameObject& eye = engine::GameObject::Create("Level Camera");
            eye.SetTag(engine::Camera::kMainCameraTag);
            camera = &eye.AddComponent<engine::Camera>();
        }
        camera->transform().SetPosition({0.0f, 0.0f, CameraDepth});
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(CameraSize);
        camera->SetBackgroundColor(paper);
        // An existing ray caster is reused, so building the scene again with the same camera does
        // not stack up a second one.
        auto* raycaster = camera->GetComponent<engine::Physics2DRaycaster>();
        if (raycaster == nullptr) {
            raycaster = &camera->gameObject().AddComponent<engine::Physics2DRaycaster>();
        }
        raycaster->SetEventMask(1 << PlayAreaLayer);

        // Behind everything, so the drag goes on wherever the pointer travels.
        engine::GameObject& area = engine::GameObject::Create("Play Area Input");
        area.SetLayer(PlayAreaLayer);
        area.transform().SetPosition({0.0f, 0.0f, 5.0f});
        auto& collider = area.AddComponent<engine::BoxCollider2D>();
        // Reaches 100 units each way from the centre, far beyond the 16 units of visible height.
        collider.SetSize({200.0f, 200.0f});
        collider.SetIsTrigger(true);
        area.AddComponent<CoreGameplay::Player::DragInput>();
    });
}

}  // namespace korvel::Plovets::Level
