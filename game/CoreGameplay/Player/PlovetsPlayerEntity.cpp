// The game's player object.
#include "game/CoreGameplay/Player/PlovetsPlayerEntity.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"

namespace korvel::Plovets::CoreGameplay::Player {

// Registers the player as a template and links the level's flow and the drag input to a
// PlayerControls object. That object exists only from Initialize on, so the drag calls, pause,
// update and level teardown check for it first. Each frame moves the held piece, whether or not a
// drag event came in. Ending a level works once until StartLevel arms it again.
void PlovetsPlayerEntity::RegisterTemplate(PlayerControlSettings settings) {
    // The settings are captured by value, because the template is built after this call has
    // returned.
    engine::Resources::RegisterTemplate(DefaultResourceName, [settings](engine::GameObject& root) {
        root.SetTag("Player");
        root.AddComponent<PlovetsPlayerEntity>().controlSettings = settings;
    });
}

void PlovetsPlayerEntity::Initialize() {
    PlayerEntity::Initialize();
    // Replacing the controls also destroys the earlier ones along with their event subscriptions.
    playerControls = std::make_unique<PlayerControls>();
    playerControls->Initialize(controlSettings);
}

void PlovetsPlayerEntity::PrepareForLevel(engine::Vector3 startingPosition,
                                          engine::Quaternion startingRotation, const std::string&) {
    // The player stays in its own scene between levels.
    gameObject().SetActive(true);
    transform().SetPositionAndRotation(startingPosition, startingRotation);
}

void PlovetsPlayerEntity::StartLevel() {
    PlayerEntity::StartLevel();
    // Allows EndLevel to act again; without this, a level after the first could not be completed
    // or failed.
    levelEnded = false;
}

void PlovetsPlayerEntity::PrepareForLevelDestruction() {
    PlayerEntity::PrepareForLevelDestruction();
    if (playerControls)
        playerControls->PrepareForLevelDestruction();
}

void PlovetsPlayerEntity::HandleDragStart(engine::Vector3 worldPosition,
                                          engine::Vector2 screenPosition) {
    if (playerControls)
        playerControls->HandleDragStart(worldPosition, screenPosition);
}

void PlovetsPlayerEntity::HandleDragInput(engine::Vector3 delta) {
    if (playerControls)
        playerControls->HandleDragInput(delta);
}

void PlovetsPlayerEntity::HandleDragStop() {
    if (playerControls)
        playerControls->HandleDragStop();
}

void PlovetsPlayerEntity::EndLevel(bool success) {
    if (levelEnded)
        return;
    // Set before completing or failing, so that a nested call to EndLevel made during either
    // returns at once.
    levelEnded = true;
    if (success) {
        CompleteLevel();
    } else {
        FailLevel();
    }
}

// Only the start of a pause matters; resuming does not pick the piece up again. After the level
// has ended, nothing is dropped.
void PlovetsPlayerEntity::LevelPaused(bool pause) {
    if (!levelEnded && pause && playerControls)
        playerControls->HandleDragStop();
}

void PlovetsPlayerEntity::Update() {
    if (playerControls)
        playerControls->HandleBlockDrag(engine::Time::deltaTime());
}

}  // namespace korvel::Plovets::CoreGameplay::Player
