// The root of the game flow: the small state machine that moves the game
// between a level and the bookstore scene, the keeper of the player's
// standard level index, the receiver of the UI's level commands, and the owner
// of the tutorial engine, the narrative dialogs and the effect bus. UI input is
// switched off while a scene is loading and on again once it is there.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/SystemParameterDictionary.h"
#include "commons/audio/IAudioSystem.h"
#include "commons/ftue/FtueSystem.h"
#include "commons/ftue/IFtueControl.h"
#include "commons/fx/FxSystem.h"
#include "commons/narrative/INarrativeView.h"
#include "commons/narrative/NarrativeSystem.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/services/IDeviceClock.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreGameplayView.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "commons/metagame/blueprint/UnlockData.h"
#include "game/Gameflow/GameFlowState.h"
#include "game/Metagame/Tasks/Task.h"

namespace korvel::Plovets::Metagame {
class MetaFeature;
}
namespace korvel::Plovets::CoreGameplay {
class CoreFeature;
}
namespace korvel::Plovets::Monetization {
class MonetizationFeature;
}
namespace korvel::Plovets::Infrastructure {
class InfrastructureFeature;
}

namespace korvel::Plovets::Gameflow {

class GameflowFeature : public CoreGameplay::Systems::LevelManagers::ILevelIndexProvider,
                        public std::enable_shared_from_this<GameflowFeature> {
public:
    // Reads the level index from the store (storing 0 on a first run) and
    // creates the tutorial engine, the narrative system and the effect bus.
    // deviceClock: the clock the tutorials stamp their saved entries with (none: the desktop's).
    GameflowFeature(std::shared_ptr<const korvel::Commons::SystemParameterDictionary> systemArgs,
                    korvel::Commons::Persistence& store,
                    std::shared_ptr<const engine::IDeviceClock> deviceClock = nullptr);
    GameflowFeature(const GameflowFeature&) = delete;
    GameflowFeature& operator=(const GameflowFeature&) = delete;

    // The other features are kept without ownership: the composition root
    // owns them all and they live as long as this one.
    virtual void Initialize(Metagame::MetaFeature& meta, CoreGameplay::CoreFeature& core,
                            Monetization::MonetizationFeature& moneta,
                            Infrastructure::InfrastructureFeature& infra,
                            std::shared_ptr<korvel::Commons::Audio::IAudioSystem> audioSystem);
    // Initialises the tutorial engine with the game's trigger keywords and
    // commands, the UI's tutorial control (a recording one when the UI
    // installed none) and the narrative dialogs.
    virtual void UiInitialization();
    // A level while the level index is below the bookstore start-up level,
    // otherwise the bookstore scene.
    virtual void StartGame();
    virtual void UpdateFrame(float deltaTime);

    // Installed by the UI root while it initialises.
    void SetView(std::shared_ptr<CoreGameplay::Systems::LevelManagers::ICoreGameplayView> view,
                 std::shared_ptr<korvel::Commons::Ftue::IFtueControl> ftueControl,
                 std::shared_ptr<korvel::Commons::Narrative::INarrativeView> narrativeView);

    // Where the narrative dialogs find the lines they name (the language file).
    void SetNarrativeTextSource(korvel::Commons::Narrative::NarrativeSystem::TextSource source) {
        narrative->SetTextSource(std::move(source));
    }

    // The home screen's play button: leaves the bookstore for the level at the saved index.
    // Nothing happens when the lives system refuses a level start.
    void PlayButtonCommand(std::function<void()> onSuccessCallback = {});
    // Leaves a finished level for the bookstore.
    void ReturnToMetaCommand(std::function<void()> action = {});
    // Abandons a running level for the bookstore.
    void QuitLevelCommand(std::function<void()> onSuccessCallback = {});
    // The failure and success screens: a new level inside the level scene, when the lives
    // system allows a start.
    void RestartLevel(std::function<void()> action = {});
    void NextLevelCommand(std::function<void()> action = {});

    // The bookstore's task and meta views. Buying a task checks its price (taken only when
    // its item is placed) and answers whether it could be bought.
    void OnCompleteTaskCommand(const std::shared_ptr<Metagame::Task>& task,
                               const std::function<void(bool)>& onResultCallback);
    void OnPlaceMetaObjectCommand();
    void SetToItemCustomization();
    void OnCommitEditCommand(const std::function<void(bool, int)>& commitResult);
    void OnRevertEditCommand();
    void OnForfeitPlacement();
    // Only an option unlocked by a rewarded video is handled: a watched video places the
    // item (creating) or commits the edit; every other unlock type answers nothing.
    void OnItemPurchaseAttempt(const korvel::Commons::MetaGame::Blueprint::UnlockData& unlockData,
                               bool isCreating, std::function<void(bool, int)> commitEditResult,
                               std::function<void(bool)> onPurchaseResult);

    // The developer level analyser steps out of the running scene and back. Stashing a level
    // ends its scene; restoring one ends what is left of it and loads the level again, and
    // completes once the level is back. Both do nothing while a scene loads.
    void StashLoadedState(std::function<void()> loadedStateStashed = {});
    void RestoreStashedState(std::function<void()> restoreCompleted = {});
    // Loads the bookstore scene.
    void StartWithTheBookstore() { LoadMetaScene(); }

    int LevelIndex() const override { return levelIndex_; }
    void RequestStandardLevelIndexIncrease() override;
    // The developer menu's jump: reads the saved level index again and, while a level is
    // being played, puts the level of that index in its place (elsewhere the next Play
    // reads it). False when no level was replaced.
    bool PlaySavedLevelIndex();
    int StandardLevelNumber() const { return levelIndex_ + 1; }
    // The running level's stage number (0 outside a level).
    int LevelStage() const;

    GameFlowState GameFlow() const { return gameFlow; }
    engine::Event<GameFlowState> OnGameFlowStateChanged;
    // How often the bookstore failed to open this run (each time a level was played instead).
    int MetaSceneFailures() const { return metaSceneFailures; }

    const std::shared_ptr<korvel::Commons::Ftue::FtueSystem>& Ftue() const { return ftue; }
    const std::shared_ptr<korvel::Commons::Fx::FxSystem>& Fx() const { return fx; }
    const std::shared_ptr<korvel::Commons::Narrative::NarrativeSystem>& Narrative() const {
        return narrative;
    }

protected:
    void SetGameFlow(GameFlowState state);
    // On while a scene is there, off while one loads; nothing without a UI raycaster.
    void SwitchUiInput(bool on);
    bool CanStartLevel() const;
    void ChangeLevel(std::function<void()> action);
    // Calls and clears the pending developer stash or restore callback.
    void CompleteStashOperation();
    void StartWithTheLevel();
    void LoadMetaScene();
    void OnMetaSceneFailed(const std::string& error);

    std::shared_ptr<const korvel::Commons::SystemParameterDictionary> systemArgs;

private:
    korvel::Commons::Persistence& store_;
    GameFlowState gameFlow = GameFlowState::Uninitialized;
    // The saved level index when it is one a player can reach (levels repeat
    // after the last, so any count of won levels is a valid index, but one near
    // the integer limit is damage and would overflow as levels are won); else
    // the index is set aside and `fallback` used.
    int ReadLevelIndex(int fallback);
    static constexpr std::int32_t MaxLevelIndex = 99'999'999;

    int levelIndex_ = 0;
    Metagame::MetaFeature* meta = nullptr;
    CoreGameplay::CoreFeature* core = nullptr;
    Monetization::MonetizationFeature* moneta = nullptr;
    Infrastructure::InfrastructureFeature* infra = nullptr;
    std::shared_ptr<korvel::Commons::Ftue::FtueSystem> ftue;
    std::shared_ptr<korvel::Commons::Narrative::NarrativeSystem> narrative;
    std::shared_ptr<korvel::Commons::Fx::FxSystem> fx;
    std::shared_ptr<korvel::Commons::Ftue::IFtueControl> ftueControl;
    std::shared_ptr<CoreGameplay::Systems::LevelManagers::ICoreGameplayView> CoreView;
    std::function<void()> onStashRestoreOperationCompleted;
    engine::Handle<engine::GraphicRaycaster> inputSystem;
    engine::Subscription ftueEnded_;
    int metaSceneFailures = 0;
};

}  // namespace korvel::Plovets::Gameflow
