// The phase sequence of a level.
#include "game/CoreGameplay/Systems/LevelManagers/StageController.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/core/Debug.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/Systems/Boosters/ExtraTimeBooster.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

StageController::StageController(StageControllerSettings settingsValue, ILevelManager& manager,
                                 ILevelDataPersistenceController& persistence,
                                 LevelTimeLinks timeLinks, LevelFlowReceivers receivers)
    : settings(std::move(settingsValue)),
      levelManager(manager),
      persistenceController(persistence),
      forcedAdController(std::move(receivers.forcedAdController)),
      activityTrackerSystem(std::move(receivers.activityTrackerSystem)),
      gameplayRecorder(std::move(receivers.gameplayRecorder)),
      timeController(settings.timeControllerSettings, persistence, std::move(timeLinks),
                     [this] { OnPlayerRejectTimeOffer(); }),
      stageTransitionController(settings.stageTransitionSettings) {
    boosterPurchased = GameplayEvents::OnBoosterPurchased.SubscribeScoped(
        [this](const Boosters::BoosterData& booster) {
            if (const auto* extra = dynamic_cast<const Boosters::ExtraTimeBooster*>(&booster)) {
                OnBoosterPurchased(extra->type, static_cast<float>(extra->extraTime));
            }
        });
}

void StageController::Initialize(const GameplayAreaSystem& area,
                                 LevelSystems::Grid::GridVisuals visuals,
                                 LevelSystems::Grid::GridDeveloperSettings gridDeveloperSettings,
                                 LevelSystems::Staging::StagingDeveloperSettings stagingDeveloper) {
    gameplayArea = &area;
    auto theme = visuals.blockTheme;
    levelGrid.Initialize(std::move(visuals), settings.gridControllerLevelSettings, nullptr,
                         persistenceController, area, gridDeveloperSettings, gameplayRecorder,
                         forcedAdController);
    // A touch on a piece that can no longer move is a failed pick-up for the recording.
    std::function<void(LevelSystems::Blocks::TetrominoBlock&)> failedPickUp;
    if (gameplayRecorder) {
        failedPickUp = [recorder = gameplayRecorder](LevelSystems::Blocks::TetrominoBlock& block) {
            recorder->BlockPickedUp(block, false);
        };
    }
    plovetController.Initialize(settings.plovetControllerSettings, area, stagingDeveloper,
                                std::move(failedPickUp), std::move(theme));
}

void StageController::IntroduceAnalytics(ICoreAnalytics* analytics) {
    pvAnalytics = analytics;
    timeController.IntroduceAnalytics(analytics);
    levelGrid.IntroduceAnalytics(analytics);
}

int StageController::PhaseCount() const {
    const Data::LevelDatum* datum = levelManager.CurrentLevelDatum();
    return datum == nullptr ? 0 : static_cast<int>(datum->phaseData.size());
}

const Data::PhaseDatum& StageController::CurrentPhase() const {
    return levelManager.CurrentLevelDatum()->phaseData[static_cast<std::size_t>(PhaseIndex())];
}

void StageController::SetupForNewLevel(const LevelParameters& levelParameters,
                                       const Data::LevelTimeDatum* levelTimeDatum) {
    currentLevelParameters = levelParameters;
    if (PhaseIndex() < 0 || PhaseIndex() >= PhaseCount()) {
        persistenceController.ResetLevelPersistence();
    }
    levelGrid.LevelCreated();
    timeController.LevelCreated(levelTimeDatum);
    if (forcedAdController)
        forcedAdController->LevelCreated();
}

void StageController::LoadInitialPhase() {
    if (PhaseCount() == 0) {
        throw std::logic_error("[StageController] the level has no phases to play");
    }
    timeController.SetStagePlaying(true);
    BuildBoard();
    BuildPiecesAndStart();
}

void StageController::Update(float deltaTime) {
    timeController.Update(deltaTime);
    if (phaseInPlay && levelGrid.IsPhaseWon()) {
        OnPhaseCompleted();
    }
}

void StageController::BuildBoard() {
    engine::GameObject& root = engine::GameObject::Create(
        fmt::format("Level: {} - Phase: {}", currentLevelParameters.levelIndex, PhaseIndex() + 1));
    activeGridRoot = &root;
    levelGrid.PrepareForPhase(CurrentPhase(), root);
}

void StageController::BuildPiecesAndStart() {
    engine::GameObject* root = activeGridRoot.Get();
    if (root == nullptr)
        return;
    const auto [minimum, maximum] = levelGrid.GridCellSizeLimits();
    plovetController.PrepareForPhase(CurrentPhase(), root->transform(), levelGrid.CellLength(),
                                     {minimum, maximum});
    levelGrid.RegisterPlovets(plovetController.PlovetsInLevel());
    levelGrid.UpdateFoundWordsCount();
    levelGrid.CheckPersistentGrid();

    const int number = PhaseIndex() + 1;
    const int count = PhaseCount();
    if (coreGameplayView != nullptr)
        coreGameplayView->StageStarted(LevelType::Standard, number, count);
    if (activityTrackerSystem)
        activityTrackerSystem->StageStarted(number);
    if (pvAnalytics != nullptr)
        pvAnalytics->StageStarted(number);
    if (gameplayRecorder)
        gameplayRecorder->StageStarted(number);
    GameplayEvents::TriggerStageStarted(LevelType::Standard, number, count);
    if (forcedAdController)
        forcedAdController->EnteredStage(number);
    phaseInPlay = true;
}

void StageController::OnPhaseCompleted() {
    phaseInPlay = false;
    timeController.SetStagePlaying(false);
    // The won board's pieces stay as they are for the hand-over but can no longer be picked.
    plovetController.EndPlay();
    LevelDataPersistence& record = persistenceController.LevelPersistence();
    record.phaseIndex += 1;
    record.plovetPositionHolder = {};
    record.indicatedLetters = {};

    const int won = record.phaseIndex;
    const int count = PhaseCount();
    if (coreGameplayView != nullptr)
        coreGameplayView->StageCompleted(LevelType::Standard, won, count);
    if (activityTrackerSystem)
        activityTrackerSystem->StageCompleted(won);
    if (gameplayRecorder)
        gameplayRecorder->StageCompleted();
    if (pvAnalytics != nullptr)
        pvAnalytics->StageCompleted(won);
    GameplayEvents::TriggerStageCompleted(LevelType::Standard, won, count);

    if (won >= count) {
        if (forcedAdController)
            forcedAdController->StageCompleted(won, true);
        EndLevel(true, timeController.RemainingTime());
        return;
    }
    persistenceController.SerializePersistence();
    if (forcedAdController)
        forcedAdController->StageCompleted(won, false);
    engine::GameObject* previous = activeGridRoot.Get();
    DestroyLeavingBoard();
    leavingGridRoot = previous;
    BuildBoard();
    engine::GameObject* next = activeGridRoot.Get();
    if (previous == nullptr || next == nullptr)
        return;
    stageTransitionController.PlayArcTransition(previous->transform(), next->transform(),
                                                gameplayArea->GetGameplayAreaWidth(), [this] {
                                                    DestroyLeavingBoard();
                                                    timeController.SetStagePlaying(true);
                                                    BuildPiecesAndStart();
                                                });
}

void StageController::DestroyLeavingBoard() {
    if (engine::GameObject* leaving = leavingGridRoot.Get())
        engine::Object::Destroy(leaving);
    leavingGridRoot = nullptr;
}

void StageController::EndLevel(bool success, float remainingTime) {
    levelManager.EndLevel(success, remainingTime);
    timeController.LevelEnded();
    if (forcedAdController)
        forcedAdController->LevelEnded(success);
}

void StageController::OnPlayerRejectTimeOffer() {
    engine::Debug::Log(fmt::format("[StageController] level {} phase {}: the time is up, the level is failed",
                                   currentLevelParameters.levelIndex + 1, PhaseIndex() + 1));
    EndLevel(false, 0.0f);
}

void StageController::CleanUp() {
    phaseInPlay = false;
    timeController.SetStagePlaying(false);
    stageTransitionController.CleanUp();
    levelGrid.CleanUp();
    plovetController.CleanUp();
    // Nothing of the level's boards outlives it, whichever scene they were made in.
    DestroyLeavingBoard();
    if (engine::GameObject* board = activeGridRoot.Get())
        engine::Object::Destroy(board);
    activeGridRoot = nullptr;
}

void StageController::OnBoosterPurchased(Boosters::BoosterType type, float extraTime) {
    if (type != Boosters::BoosterType::ExtraTime || !timeController.IsTimed())
        return;
    timeController.SetRemainingTime(timeController.RemainingTime() + extraTime);
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
