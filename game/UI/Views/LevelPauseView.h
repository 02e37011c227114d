// The pause panel's presenter: it opens the panel with the player's switches,
// stops the level clock while it is open and shows only the top coin counter;
// closing (also by a restart of the stage, a level result or the level going
// away) lets the clock run again and puts the top bar back to the stage's
// counters. A switch toggles its setting; home asks the lives system to leave
// the level.
#pragma once

#include <functional>
#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystem.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/Infrastructure/Settings/SettingSystem.h"
#include "game/UI/Elements/Pause/LevelPausePanelProperty.h"
#include "game/UI/Views/ButtonFeedback.h"

namespace korvel::Plovets::UI::Views {

class TopIndicatorsView;

class LevelPauseView final {
public:
    struct Services {
        std::shared_ptr<Infrastructure::SettingSystem> settings;
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::PlayerLivesSystem> lives;
        // Stops (true) or lets run (false) the level clock.
        std::function<void(bool)> pauseLevelTimer;
    };

    LevelPauseView(korvel::Commons::Sorbel::Sorbel& root,
                   std::weak_ptr<TopIndicatorsView> topIndicatorsView, Services services);
    LevelPauseView(const LevelPauseView&) = delete;
    LevelPauseView& operator=(const LevelPauseView&) = delete;

    [[nodiscard]] bool IsActive() const;
    void Open();
    void Close();
    void LevelResulting() { Close(); }
    void OnLevelDestroying() { Close(); }

    void OnClosePanelCommand();
    void OnReturnHomeCommand();
    void OnRestartStageCommand();
    void OnChangeSettingValueCommand(Infrastructure::SettingType type);

    const std::shared_ptr<Elements::Pause::LevelPausePanelProperty>& Property() const {
        return property_;
    }

private:
    void ReadSwitches();

    korvel::Commons::Sorbel::Sorbel& root_;
    std::weak_ptr<TopIndicatorsView> topIndicatorsView_;
    Services services_;
    ButtonFeedback feedback_;
    std::shared_ptr<Elements::Pause::LevelPausePanelProperty> property_;
};

}  // namespace korvel::Plovets::UI::Views
