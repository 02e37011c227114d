// Turns the player's drag into piece moves: picks the piece under the pointer, holds it above
// the finger, eases it toward a target that follows the drag, and drops it on release. Locked
// from a phase win until the next phase starts.
#pragma once

#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/CoreGameplay/LevelSystems/Blocks/Plovet.h"
#include "game/CoreGameplay/Player/GameObjectPicker2D.h"
#include "game/CoreGameplay/Player/PlayerControlSettings.h"

namespace korvel::Plovets::CoreGameplay::Player {

class PlayerControls {
public:
    PlayerControls() = default;
    PlayerControls(const PlayerControls&) = delete;
    PlayerControls& operator=(const PlayerControls&) = delete;

    // Takes the main camera and listens for phase starts and wins and for the clock running out.
    void Initialize(const PlayerControlSettings& settings);
    void UpdateDynamicSettings();

    void HandleDragStart(engine::Vector3 worldPosition, engine::Vector2 screenPosition);
    void HandleDragInput(engine::Vector3 delta);
    void HandleDragStop();
    void HandleBlockDrag(float deltaTime);
    void Update(float deltaTime) { HandleBlockDrag(deltaTime); }
    void PrepareForLevelDestruction() { picker.Clear(); }
    void CleanUp() {}
    void HandleInputDeactivated() {}

    engine::Vector3 CalculateBlockPickUpPos(
        const LevelSystems::Blocks::TetrominoBlock& block) const;
    engine::Vector3 CalculateBlockDragPos(engine::Vector3 delta) const;

    LevelSystems::Blocks::Plovet* SelectedPlovet() const { return selectedPlovet.Get(); }
    bool IsPhaseCompleted() const { return phaseCompleted; }
    engine::Vector3 TargetPosition() const { return targetPos; }

private:
    void ClearSelection();

    PlayerControlSettings settings;
    GameObjectPicker2D picker;
    engine::Handle<engine::Camera> mainCam;
    engine::Vector3 pointerWorldPos;
    engine::Handle<LevelSystems::Blocks::Plovet> selectedPlovet;
    bool plovetIsSelected = false;
    engine::Vector3 targetPos;
    bool phaseCompleted = false;
    bool dragStarted = false;
    float blockPickUpOffset = 0.0f;
    float blockVerticalDragSpeed = 0.0f;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace korvel::Plovets::CoreGameplay::Player
