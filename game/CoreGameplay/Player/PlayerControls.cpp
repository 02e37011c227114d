// Picking, holding, moving and dropping a piece.
#include "game/CoreGameplay/Player/PlayerControls.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/LevelSystems/Blocks/IBlockProvider.h"
#include "game/Gameflow/GameFx/GameFxRaiser.h"

namespace korvel::Plovets::CoreGameplay::Player {

using LevelSystems::Blocks::IBlockProvider;
using LevelSystems::Blocks::Plovet;
using LevelSystems::Blocks::TetrominoBlock;

// Carries one held piece from pick-up to drop. A drag start picks the piece and sets a target
// position, drag moves shift only that target, and the per-frame HandleBlockDrag eases the piece
// towards it and reports the movement. A stop reports the drop and clears the selection. Stage
// events clear the selection as well and set the lock that makes the drag methods return early.
void PlayerControls::Initialize(const PlayerControlSettings& settingsValue) {
    settings = settingsValue;
    picker = settings.picker;
    mainCam = engine::Camera::main();
    picker.Initialize();
    UpdateDynamicSettings();
    // Dropping the old subscriptions first keeps a repeated Initialize from handling each event
    // twice.
    subscriptions.clear();
    subscriptions.push_back(
        GameplayEvents::OnStageStarted.SubscribeScoped([this](LevelType, int, int) {
            ClearSelection();
            phaseCompleted = false;
        }));
    subscriptions.push_back(
        GameplayEvents::OnStageCompleted.SubscribeScoped([this](LevelType, int, int) {
            // The piece is let go without a drop event, unlike in HandleDragStop.
            ClearSelection();
            phaseCompleted = true;
            Gameflow::GameFx::RaiseFxEvent(Gameflow::GameFx::GameFxEvents::StageCompleted);
        }));
    subscriptions.push_back(
        GameplayEvents::OnLevelTimeRunOut.SubscribeScoped([this] { HandleDragStop(); }));
}

void PlayerControls::UpdateDynamicSettings() {
    // This desktop build is never a tablet.
    blockPickUpOffset = settings.blockPickUpOffset;
    blockVerticalDragSpeed = settings.blockVerticalDragSpeed;
}

void PlayerControls::HandleDragStart(engine::Vector3 worldPosition,
                                     engine::Vector2 screenPosition) {
    if (phaseCompleted)
        return;
    pointerWorldPos = worldPosition;
    // The handle can be empty if the camera it pointed to is gone, so the main camera is looked up
    // again.
    if (!mainCam)
        mainCam = engine::Camera::main();
    engine::Camera* camera = mainCam.Get();
    if (camera == nullptr)
        return;
    engine::GameObject* hit = picker.Pick(*camera, {screenPosition.x, screenPosition.y, 0.0f});
    if (hit == nullptr)
        return;
    auto* provider = hit->GetComponent<IBlockProvider>();
    if (provider == nullptr)
        return;
    // The cast gives null both when the provider has no block to offer and when the block is not a
    // Plovet.
    auto* plovet = dynamic_cast<Plovet*>(provider->TryRetrieveBlock());
    if (plovet == nullptr)
        return;
    dragStarted = false;
    // The target must be replaced before the piece is selected, or the next frame would ease it
    // towards the place of the previous piece.
    targetPos = CalculateBlockPickUpPos(*plovet);
    plovet->HandleBlockPickedUp(false);
    selectedPlovet = plovet;
    plovetIsSelected = true;
}

engine::Vector3 PlayerControls::CalculateBlockPickUpPos(const TetrominoBlock& block) const {
    // With a spacing of 1 and a length of 3, x is the pointer's x + 0.5 - 1.5, one unit to its
    // left. That centres a piece whose position is the middle of its leftmost cell.
    const float x = settings.blockDragHorizontalCenteringEnabled
                        ? pointerWorldPos.x + block.BlockPieceHorizontalSpacing() / 2.0f -
                              block.BlockHorizontalLength() / 2.0f
                        : block.transform().position().x;
    // The block's drag height goes into z, while the lift above the finger goes into y.
    return {x, pointerWorldPos.y + blockPickUpOffset, block.DragHeight()};
}

engine::Vector3 PlayerControls::CalculateBlockDragPos(engine::Vector3 delta) const {
    // Moves add up on the target, not on the piece's current position, so the distance the piece
    // still lags behind is not lost.
    return targetPos + engine::Vector3{delta.x * settings.dragHorizontalAmplifier,
                                       delta.y * blockVerticalDragSpeed, 0.0f};
}

void PlayerControls::HandleDragInput(engine::Vector3 delta) {
    if (phaseCompleted || !plovetIsSelected || !selectedPlovet)
        return;
    dragStarted = true;
    targetPos = CalculateBlockDragPos(delta);
}

void PlayerControls::HandleBlockDrag(float deltaTime) {
    Plovet* plovet = selectedPlovet.Get();
    if (phaseCompleted || !plovetIsSelected || plovet == nullptr)
        return;
    const float lerpTime = dragStarted ? settings.dragLerpTime : settings.pickUpLerpTime;
    // The share of the remaining distance covered this frame: with 0.05 s easing and a 0.016 s
    // frame, 0.32 of it. A frame longer than the easing time is clamped to 1, so the piece lands
    // on its target and never overshoots.
    const float t = lerpTime > 0.0f ? std::clamp(deltaTime / lerpTime, 0.0f, 1.0f) : 1.0f;
    const engine::Vector3 current = plovet->transform().position();
    const engine::Vector3 move = (targetPos - current) * t;
    // A piece at rest on its target raises no drag events.
    if (move.sqrMagnitude() < engine::Mathf::Epsilon)
        return;
    plovet->transform().SetPosition(current + move);
    GameplayEvents::TriggerPlovetDragged(*plovet);
}

void PlayerControls::HandleDragStop() {
    Plovet* plovet = selectedPlovet.Get();
    if (phaseCompleted || !plovetIsSelected || plovet == nullptr) {
        // A piece that vanished while held leaves the flags set, so they are cleared here with no
        // event to raise.
        if (plovet == nullptr)
            ClearSelection();
        return;
    }
    // Raised before the selection is cleared, so listeners called during the event still find the
    // piece in SelectedPlovet.
    GameplayEvents::TriggerPlovetDropped(*plovet);
    ClearSelection();
}

void PlayerControls::ClearSelection() {
    selectedPlovet = nullptr;
    plovetIsSelected = false;
    dragStarted = false;
}

}  // namespace korvel::Plovets::CoreGameplay::Player
