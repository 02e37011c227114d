// Runs the phases of the current level: builds each phase's board and pieces, announces it,
// saves the progress when a phase is won, plays the hand-over to the next board, and ends the
// level when the last phase is won or the player gives up on the clock.
//
// The grid's verdict is read at one point, the controller's update: a phase won by a drop, by
// its own build (fixed letters, replayed placements) or by a booster moves on there, never from
// inside the word check. A board leaves the world once the next one has come in.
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
        plovetController_.SetTheme(visuals.blockTheme);
        levelGrid_.SetVisuals(std::move(visuals));
    }
    void SetGameplayView(ICoreGameplayView* view) { coreGameplayView_ = view; }

    // After the level's record was loaded: a record whose phase lies outside the level is
    // replaced by a fresh one.
    void SetupForNewLevel(const LevelParameters& levelParameters,
                          const Data::LevelTimeDatum* levelTimeDatum);
    // Builds the saved phase and starts the clock.
    void LoadInitialPhase();
    // Moves on from the phase in play, which the grid has found won.
    void OnPhaseCompleted();
    void EndLevel(bool success, float remainingTime);
    // The clock ran out and no extra time was taken: the level is failed.
    void OnPlayerRejectTimeOffer();
    void CleanUp();
    // An extra-time booster adds its seconds on a timed level; other kinds are not handled here.
    // Hears every booster bought while the controller lives.
    void OnBoosterPurchased(Boosters::BoosterType type, float extraTime);

    // The clock, then the grid's verdict on the phase in play.
    void Update(float deltaTime);
    void SetStagePlaying(bool playing) { timeController_.SetStagePlaying(playing); }

    int PhaseIndex() const { return persistenceController_.LevelPersistence().phaseIndex; }
    void SetPhaseIndex(int index) { persistenceController_.LevelPersistence().phaseIndex = index; }
    float TimeLeft() const { return persistenceController_.LevelPersistence().timeLeft; }
    void SetTimeLeft(float seconds) {
        persistenceController_.LevelPersistence().timeLeft = seconds;
    }
    int PhaseCount() const;
    LevelSystems::Staging::PlovetController& PlovetController() { return plovetController_; }
    LevelTimeController& TimeController() { return timeController_; }
    LevelSystems::Grid::LevelGrid& Grid() { return levelGrid_; }
    StageTransitionController& TransitionController() { return stageTransitionController_; }
    // The board of the phase in progress; empty between levels.
    engine::GameObject* ActiveGridRoot() const { return activeGridRoot_.Get(); }

private:
    void BuildBoard();
    void BuildPiecesAndStart();
    void DestroyLeavingBoard();
    const Data::PhaseDatum& CurrentPhase() const;

    StageControllerSettings settings_;
    ILevelManager& levelManager_;
    ILevelDataPersistenceController& persistenceController_;
    std::shared_ptr<Monetization::IForcedAdController> forcedAdController_;
    std::shared_ptr<korvel::Commons::ActivityTrackerSystem::IActivityTrackerSystem>
        activityTrackerSystem_;
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> gameplayRecorder_;
    std::shared_ptr<LevelSystems::ICoreEffects> coreEffects_;
    ICoreAnalytics* pvAnalytics_ = nullptr;
    ICoreGameplayView* coreGameplayView_ = nullptr;
    const GameplayAreaSystem* gameplayArea_ = nullptr;

    LevelSystems::Grid::LevelGrid levelGrid_;
    LevelSystems::Staging::PlovetController plovetController_;
    LevelTimeController timeController_;
    StageTransitionController stageTransitionController_;

    engine::Handle<engine::GameObject> activeGridRoot_;
    // The won board on its way out during a hand-over.
    engine::Handle<engine::GameObject> leavingGridRoot_;
    LevelParameters currentLevelParameters_;
    // From the announcement of a phase until it is won or the level is left.
    bool phaseInPlay_ = false;
    engine::Subscription boosterPurchased_;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
