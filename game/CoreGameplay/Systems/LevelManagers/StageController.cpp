// The phase sequence of a level.
#include "game/CoreGameplay/Systems/LevelManagers/StageController.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/core/Debug.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/CoreGameplay/Systems/Boosters/ExtraTimeBooster.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

// The time controller is built from settings_, since the parameter has been moved from by then.
// Its callback captures this but runs only when an offer is rejected, long after construction.
StageController::StageController(StageControllerSettings settingsValue, ILevelManager& manager,
                                 ILevelDataPersistenceController& persistence,
                                 LevelTimeLinks timeLinks, LevelFlowReceivers receivers)
    : settings_(std::move(settingsValue)),
      levelManager_(manager),
      persistenceController_(persistence),
      forcedAdController_(std::move(receivers.forcedAdController)),
      activityTrackerSystem_(std::move(receivers.activityTrackerSystem)),
      gameplayRecorder_(std::move(receivers.gameplayRecorder)),
      coreEffects_(std::move(receivers.coreEffects)),
      timeController_(settings_.timeControllerSettings, persistence, std::move(timeLinks),
                      [this] { OnPlayerRejectTimeOffer(); }),
      stageTransitionController_(settings_.stageTransitionSettings) {
    boosterPurchased_ = GameplayEvents::OnBoosterPurchased.SubscribeScoped(
        [this](const Boosters::BoosterData& booster) {
            // The event reports any purchased booster through its base type; the cast picks out
            // extra time and lets the others pass.
            if (const auto* extra = dynamic_cast<const Boosters::ExtraTimeBooster*>(&booster)) {
                OnBoosterPurchased(extra->type, static_cast<float>(extra->extraTime));
            }
        });
}

void StageController::Initialize(const GameplayAreaSystem& area,
                                 LevelSystems::Grid::GridVisuals visuals,
                                 LevelSystems::Grid::GridDeveloperSettings gridDeveloperSettings,
                                 LevelSystems::Staging::StagingDeveloperSettings stagingDeveloper) {
    // Only the address is kept, and the board transition reads the width through it later, so the
    // area must outlive its use here.
    gameplayArea_ = &area;
    // Copied before visuals is moved into the grid; read afterwards, the theme for the pieces
    // could be empty.
    auto theme = visuals.blockTheme;
    levelGrid_.Initialize(std::move(visuals), settings_.gridControllerLevelSettings, nullptr,
                          persistenceController_, area, gridDeveloperSettings, gameplayRecorder_,
                          forcedAdController_, coreEffects_);
    // A touch on a piece that can no longer move is a failed pick-up for the recording.
    std::function<void(LevelSystems::Blocks::TetrominoBlock&)> failedPickUp;
    if (gameplayRecorder_) {
        // Captures its own copy of the recorder handle and not this controller. Without a recorder
        // the callback stays empty.
        failedPickUp = [recorder = gameplayRecorder_](LevelSystems::Blocks::TetrominoBlock& block) {
            recorder->BlockPickedUp(block, false);
        };
    }
    plovetController_.Initialize(settings_.plovetControllerSettings, area, stagingDeveloper,
                                 std::move(failedPickUp), std::move(theme), coreEffects_);
}

void StageController::IntroduceAnalytics(ICoreAnalytics* analytics) {
    pvAnalytics_ = analytics;
    timeController_.IntroduceAnalytics(analytics);
    levelGrid_.IntroduceAnalytics(analytics);
}

int StageController::PhaseCount() const {
    const Data::LevelDatum* datum = levelManager_.CurrentLevelDatum();
    // No current level counts as no phases, which makes SetupForNewLevel reset the record and
    // LoadInitialPhase throw.
    return datum == nullptr ? 0 : static_cast<int>(datum->phaseData.size());
}

const Data::PhaseDatum& StageController::CurrentPhase() const {
    // Needs a current level and an index within its phases; neither is checked here.
    // SetupForNewLevel and the last-phase test in OnPhaseCompleted keep the index in range.
    return levelManager_.CurrentLevelDatum()->phaseData[static_cast<std::size_t>(PhaseIndex())];
}

void StageController::SetupForNewLevel(const LevelParameters& levelParameters,
                                       const Data::LevelTimeDatum* levelTimeDatum) {
    currentLevelParameters_ = levelParameters;
    // A saved index can lie outside this level, such as 3 in a level of three phases, whose
    // indexes end at 2. The record then starts over.
    if (PhaseIndex() < 0 || PhaseIndex() >= PhaseCount()) {
        persistenceController_.ResetLevelPersistence();
    }
    levelGrid_.LevelCreated();
    // Has to follow the reset above, because the clock takes its starting time from the record.
    timeController_.LevelCreated(levelTimeDatum);
    if (forcedAdController_)
        forcedAdController_->LevelCreated();
}

void StageController::LoadInitialPhase() {
    if (PhaseCount() == 0) {
        throw std::logic_error("[StageController] the level has no phases to play");
    }
    timeController_.SetStagePlaying(true);
    BuildBoard();
    BuildPiecesAndStart();
}

void StageController::Update(float deltaTime) {
    // The verdict first: a board won by this frame's drop is won, even if the clock would run
    // out in the same frame.
    if (phaseInPlay_ && levelGrid_.IsPhaseWon()) {
        // A win switches the clock off before its update below: between phases the stage no longer
        // plays, and after the last one the level has ended.
        OnPhaseCompleted();
    }
    timeController_.Update(deltaTime);
}

void StageController::BuildBoard() {
    // Each phase gets a root object of its own, so during a hand-over the old and new boards can
    // move separately.
    engine::GameObject& root = engine::GameObject::Create(
        fmt::format("Level: {} - Phase: {}", currentLevelParameters_.levelIndex, PhaseIndex() + 1));
    activeGridRoot_ = &root;
    levelGrid_.PrepareForPhase(CurrentPhase(), root);
}

void StageController::BuildPiecesAndStart() {
    engine::GameObject* root = activeGridRoot_.Get();
    // After a transition the board may be gone. Then no phase starts and phaseInPlay_ stays false.
    if (root == nullptr)
        return;
    const auto [minimum, maximum] = levelGrid_.GridCellSizeLimits();
    // The cell length and size limits come from the grid, so BuildBoard must have prepared it for
    // this phase first.
    plovetController_.PrepareForPhase(CurrentPhase(), root->transform(), levelGrid_.CellLength(),
                                      {minimum, maximum});
    // The pieces are handed over before the word count and the check of the saved grid, so both
    // run with this phase's pieces known.
    levelGrid_.RegisterPlovets(plovetController_.PlovetsInLevel());
    levelGrid_.UpdateFoundWordsCount();
    levelGrid_.CheckPersistentGrid();

    // Receivers count phases from 1, so index 0 is announced as stage 1.
    const int number = PhaseIndex() + 1;
    const int count = PhaseCount();
    if (coreGameplayView_ != nullptr)
        coreGameplayView_->StageStarted(LevelType::Standard, number, count);
    if (activityTrackerSystem_)
        activityTrackerSystem_->StageStarted(number);
    if (pvAnalytics_ != nullptr)
        pvAnalytics_->StageStarted(number);
    if (gameplayRecorder_)
        gameplayRecorder_->StageStarted(number);
    GameplayEvents::TriggerStageStarted(LevelType::Standard, number, count);
    if (forcedAdController_)
        forcedAdController_->EnteredStage(number);
    // Set last, so Update cannot declare the phase won before the receivers have heard that it
    // started.
    phaseInPlay_ = true;
}

void StageController::OnPhaseCompleted() {
    // Cleared first, because the won board stays during the hand-over and Update would otherwise
    // count the same win again in the next frame.
    phaseInPlay_ = false;
    timeController_.SetStagePlaying(false);
    // The won board's pieces stay as they are for the hand-over but can no longer be picked.
    plovetController_.EndPlay();
    LevelDataPersistence& record = persistenceController_.LevelPersistence();
    // The index moves on together with the clearing of the placements and letters below. Saved
    // placements name pieces by their index within a phase, so they would point at the wrong
    // pieces in the next one.
    record.phaseIndex += 1;
    record.plovetPositionHolder = {};
    record.indicatedLetters = {};

    // After the increment this is both the number of phases won and the number, from 1, of the
    // phase just finished: winning index 0 gives 1.
    const int won = record.phaseIndex;
    const int count = PhaseCount();
    if (coreGameplayView_ != nullptr)
        coreGameplayView_->StageCompleted(LevelType::Standard, won, count);
    if (activityTrackerSystem_)
        activityTrackerSystem_->StageCompleted(won);
    if (gameplayRecorder_)
        gameplayRecorder_->StageCompleted();
    if (pvAnalytics_ != nullptr)
        pvAnalytics_->StageCompleted(won);
    GameplayEvents::TriggerStageCompleted(LevelType::Standard, won, count);

    // In a level of three phases the third win gives 3 >= 3. The index is now past the last phase,
    // so the code must return before BuildBoard asks for a phase.
    if (won >= count) {
        if (forcedAdController_)
            forcedAdController_->StageCompleted(won, true);
        EndLevel(true, timeController_.RemainingTime());
        return;
    }
    // Saved before the transition starts, so a game closed during it resumes at the next phase
    // with no old placements.
    persistenceController_.SerializePersistence();
    if (forcedAdController_)
        forcedAdController_->StageCompleted(won, false);
    // Taken now because BuildBoard replaces activeGridRoot_ with the new board.
    engine::GameObject* previous = activeGridRoot_.Get();
    // Removes a board still left from an earlier hand-over before leavingGridRoot_ is overwritten
    // and its handle lost.
    DestroyLeavingBoard();
    leavingGridRoot_ = previous;
    BuildBoard();
    engine::GameObject* next = activeGridRoot_.Get();
    if (previous == nullptr || next == nullptr)
        return;
    stageTransitionController_.PlayArcTransition(previous->transform(), next->transform(),
                                                 gameplayArea_->GetGameplayAreaWidth(), [this] {
                                                     // Runs when the transition is done: the old board
                                                     // goes, the clock resumes and the new pieces appear.
                                                     // Until then the clock stands still, so the
                                                     // hand-over costs the player no time.
                                                     DestroyLeavingBoard();
                                                     timeController_.SetStagePlaying(true);
                                                     BuildPiecesAndStart();
                                                 });
}

void StageController::DestroyLeavingBoard() {
    if (engine::GameObject* leaving = leavingGridRoot_.Get())
        engine::Object::Destroy(leaving);
    leavingGridRoot_ = nullptr;
}

void StageController::EndLevel(bool success, float remainingTime) {
    // An ended level has no phase left to win, whatever its board still shows.
    phaseInPlay_ = false;
    // The time left is passed in by value, so the result does not depend on what the clock does
    // afterwards.
    levelManager_.EndLevel(success, remainingTime);
    // After a rejected offer the clock has already marked the level as ended; this call also lifts
    // any freeze.
    timeController_.LevelEnded();
    if (forcedAdController_)
        forcedAdController_->LevelEnded(success);
}

void StageController::OnPlayerRejectTimeOffer() {
    engine::Debug::Log(
        fmt::format("[StageController] level {} phase {}: the time is up, the level is failed",
                    currentLevelParameters_.levelIndex + 1, PhaseIndex() + 1));
    // The clock is below 0 when the offer appears, for example at -0.01, so a plain 0 is reported.
    EndLevel(false, 0.0f);
}

void StageController::CleanUp() {
    phaseInPlay_ = false;
    timeController_.SetStagePlaying(false);
    // The transition works on the transforms of both boards, so it is cleaned up before they are
    // destroyed.
    stageTransitionController_.CleanUp();
    levelGrid_.CleanUp();
    plovetController_.CleanUp();
    // Nothing of the level's boards outlives it, whichever scene they were made in.
    DestroyLeavingBoard();
    // During a hand-over two boards exist, the leaving one and this one, and each is destroyed
    // through its own handle.
    if (engine::GameObject* board = activeGridRoot_.Get())
        engine::Object::Destroy(board);
    activeGridRoot_ = nullptr;
}

void StageController::OnBoosterPurchased(Boosters::BoosterType type, float extraTime) {
    // An untimed level has no clock to extend, so the purchase changes nothing here.
    if (type != Boosters::BoosterType::ExtraTime || !timeController_.IsTimed())
        return;
    // Added to the time left and not capped at the level's limit: 12.5 seconds plus 30 gives 42.5.
    timeController_.SetRemainingTime(timeController_.RemainingTime() + extraTime);
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
