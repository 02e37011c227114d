// Runs the phases of the current level: builds each phase's board and pieces, announces it,
// saves the progress when a phase is won, plays the hand-over to the next board, and ends the
// level when the last phase is won or the player gives up on the clock.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridDeveloperSettings.h"
#include "game/CoreGameplay/LevelSystems/Grid/GridVisuals.h"
#include "game/CoreGameplay/LevelSystems/Grid/LevelGrid.h"
#include "game/CoreGameplay/LevelSystems/Staging/PlovetController.h"
#include "game/CoreGameplay/LevelSystems/Staging/StagingDeveloperSettings.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterType.h"
#include "game/CoreGameplay/Systems/GameplayAreaSystem.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreAnalytics.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreGameplayView.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelDataPersistenceController.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelManager.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelFlowReceivers.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelTimeController.h"
#include "game/CoreGameplay/Systems/LevelManagers/StageControllerSettings.h"
#include "game/CoreGameplay/Systems/LevelManagers/StageTransitionController.h"
#include "game/Data/LevelTimeDatum.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class StageController {
public:
    StageController(StageControllerSettings settings, ILevelManager& levelManager,
                    ILevelDataPersistenceController& persistenceController,
                    LevelTimeLinks timeLinks, LevelFlowReceivers receivers = {});
    StageController(const StageController&) = delete;
    StageController& operator=(const StageController&) = delete;

    // The play area must outlive the controller.
    void Initialize(const GameplayAreaSystem& gameplayArea,
                    LevelSystems::Grid::GridVisuals visuals = {},
                    LevelSystems::Grid::GridDeveloperSettings gridDeveloperSettings = {},
                    LevelSystems::Staging::StagingDeveloperSettings stagingDeveloperSettings = {});
    void IntroduceAnalytics(ICoreAnalytics* analytics);
    // The theme of the next level: its grid cells and its pieces.
    void SetVisuals(LevelSystems::Grid::GridVisuals visuals) {
        plovetController.SetTheme(visuals.blockTheme);
        levelGrid.SetVisuals(std::move(visuals));
    }
    void SetGameplayView(ICoreGameplayView* view) { coreGameplayView = view; }

    // After the level's record was loaded: a record whose phase lies outside the level is
    // replaced by a fresh one.
    void SetupForNewLevel(const LevelParameters& levelParameters,
                          const Data::LevelTimeDatum* levelTimeDatum);
    // Builds the saved phase and starts the clock.
    void LoadInitialPhase();
    // The grid's report that the current phase is won.
    void OnPhaseCompleted();
    void EndLevel(bool success, float remainingTime);
    void OnPlayerRejectTimeOffer() { EndLevel(false, 0.0f); }
    void CleanUp();
    // An extra-time booster adds its seconds on a timed level; other kinds are not handled here.
    // Hears every booster bought while the controller lives.
    void OnBoosterPurchased(Boosters::BoosterType type, float extraTime);

    void Update(float deltaTime) { timeController.Update(deltaTime); }
    void SetStagePlaying(bool playing) { timeController.SetStagePlaying(playing); }

    int PhaseIndex() const { return persistenceController.LevelPersistence().phaseIndex; }
    void SetPhaseIndex(int index) { persistenceController.LevelPersistence().phaseIndex = index; }
    float TimeLeft() const { return persistenceController.LevelPersistence().timeLeft; }
    void SetTimeLeft(float seconds) { persistenceController.LevelPersistence().timeLeft = seconds; }
    int PhaseCount() const;
    LevelSystems::Staging::PlovetController& PlovetController() { return plovetController; }
    LevelTimeController& TimeController() { return timeController; }
    LevelSystems::Grid::LevelGrid& Grid() { return levelGrid; }
    StageTransitionController& TransitionController() { return stageTransitionController; }
    // The board of the phase in progress; empty between levels.
    engine::GameObject* ActiveGridRoot() const { return activeGridRoot.Get(); }

private:
    void BuildBoard();
    void BuildPiecesAndStart();
    const Data::PhaseDatum& CurrentPhase() const;

    StageControllerSettings settings;
    ILevelManager& levelManager;
    ILevelDataPersistenceController& persistenceController;
    std::shared_ptr<Monetization::IForcedAdController> forcedAdController;
    std::shared_ptr<korvel::Commons::ActivityTrackerSystem::IActivityTrackerSystem>
        activityTrackerSystem;
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> gameplayRecorder;
    ICoreAnalytics* pvAnalytics = nullptr;
    ICoreGameplayView* coreGameplayView = nullptr;
    const GameplayAreaSystem* gameplayArea = nullptr;

    LevelSystems::Grid::LevelGrid levelGrid;
    LevelSystems::Staging::PlovetController plovetController;
    LevelTimeController timeController;
    StageTransitionController stageTransitionController;

    engine::Handle<engine::GameObject> activeGridRoot;
    LevelParameters currentLevelParameters;
    // A phase won by its own build (fixed letters, replayed placements) is completed only
    // after it has been announced.
    bool buildingPhase = false;
    bool wonWhileBuilding = false;
    engine::Subscription boosterPurchased;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
