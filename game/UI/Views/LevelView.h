// The level screen's presenter, for the whole run: a new view model and an open screen at
// each level start, the screen closed at the result, on leaving the level and on returning to
// the main menu; the stage events relayed to the screen; and its two buttons carried out:
// home asks the lives system to quit the level (its warning view decides), reset sends every
// piece on the grid back to the staging area.
#pragma once

#include <functional>
#include <memory>

#include "commons/sorbel/Core/Sorbel.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreGameplayView.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystem.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/UI/Screens/LevelScreenProperty.h"

namespace korvel::Plovets::UI::Views {

class LevelView {
public:
    struct Services {
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        std::shared_ptr<CoreGameplay::Systems::LivesSystem::PlayerLivesSystem> lives;
        // Opens the pause panel.
        std::function<void()> openLevelPause;
    };

    // root lives for the whole run; uiMain is kept, not used.
    LevelView(korvel::Commons::Sorbel::Sorbel& root,
              CoreGameplay::Systems::LevelManagers::ICoreGameplayView* uiMain, Services services);
    LevelView(const LevelView&) = delete;
    LevelView& operator=(const LevelView&) = delete;

    void LevelStarted(const CoreGameplay::LevelParameters& levelParameters);
    void UpdateProperty(const CoreGameplay::LevelParameters& levelParameters);
    void OpenPanel();
    void ClosePanel();
    void LevelResulting() { ClosePanel(); }
    void OnReturnedToMainMenu() { ClosePanel(); }
    void OnLevelDestroying() { ClosePanel(); }
    // The launch screen has gone: a level that started under it shows its banner now.
    void OnLaunchScreenClosed();

    void OnReturnHomeCommand();
    void OnResetStageCommand();
    // No button of the level screen leads here: the pause panel opens only when asked.
    void OnOpenLevelPausePanelCommand();

    // None before the first level start.
    const std::shared_ptr<Screens::LevelScreenProperty>& Property() const { return property_; }

private:
    void PlayHapticFeedback();

    korvel::Commons::Sorbel::Sorbel& root_;
    CoreGameplay::Systems::LevelManagers::ICoreGameplayView* uiMain_;
    Services services_;
    std::shared_ptr<Screens::LevelScreenProperty> property_;
    engine::Subscription stageStarted_;
    engine::Subscription stageCompleted_;
};

}  // namespace korvel::Plovets::UI::Views
