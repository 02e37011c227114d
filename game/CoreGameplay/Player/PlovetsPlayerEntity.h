// The game's player object: owns the piece controls, hears the drag input, and ends the
// level for the player once per level (which switches drag input off).
#pragma once

#include <memory>
#include <string>

#include "commons/Input/IDragInputHandler.h"
#include "commons/Player/PlayerEntity.h"
#include "game/CoreGameplay/Player/PlayerControlSettings.h"
#include "game/CoreGameplay/Player/PlayerControls.h"

namespace korvel::Plovets::CoreGameplay::Player {

class PlovetsPlayerEntity final : public Commons::Player::PlayerEntity,
                                  public Commons::Input::IDragInputHandler {
public:
    // The template the game registers for its player, tagged "Player".
    static void RegisterTemplate(PlayerControlSettings settings = {});

    PlayerControlSettings controlSettings;

    void Initialize() override;
    void PrepareForLevel(engine::Vector3 startingPosition, engine::Quaternion startingRotation,
                         const std::string& levelSceneName) override;
    void StartLevel() override;
    void PrepareForLevelDestruction() override;

    void HandleDragStart(engine::Vector3 worldPosition, engine::Vector2 screenPosition) override;
    void HandleDragInput(engine::Vector3 delta) override;
    void HandleDragStop() override;
    void HandleInputDeactivated() override {}

    // From the level manager: completes or fails the level, once per level.
    void EndLevel(bool success);
    // A pause while a piece is held drops it.
    void LevelPaused(bool pause);

    PlayerControls* Controls() const { return playerControls.get(); }

protected:
    void Update() override;

private:
    std::unique_ptr<PlayerControls> playerControls;
    bool levelEnded = false;
};

}  // namespace korvel::Plovets::CoreGameplay::Player
