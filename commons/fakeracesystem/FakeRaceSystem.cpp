// The race's states, commands and UI data.
#include "commons/fakeracesystem/FakeRaceSystem.h"

#include <stdexcept>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Commons::FakeRaceSystem {

// Drives the race as a state machine: Locked or NotStarted, then OnGoing, Finished and back to
// NotStarted once the player collects. Initialize builds the helpers and restores a saved race,
// and StartNewRaceCommand begins a fresh one. Ticks, ranking updates and the player's level
// results all lead to CheckIfRaceEnded, while a countdown that runs out goes through
// OnRaceTimerEnded. raceState_ gates these paths so that a race ends once, and
// currentRaceParameters_ is set before the state becomes OnGoing or Finished.
FakeRaceSystem::~FakeRaceSystem() {
    // The countdown's callbacks reach into this system: stop it first.
    rankings_.reset();
    timer_.reset();
}

namespace {
template <class T>
void Require(const std::shared_ptr<T>& collaborator, const char* name) {
    if (!collaborator) {
        throw ArgumentNullException("The race needs it to start", name);
    }
}
}  // namespace

void FakeRaceSystem::Initialize(std::shared_ptr<const FakeRaceSystemParameters> parameters,
                                std::shared_ptr<IFakeRaceUnlockStatusProvider> unlockStatusProvider,
                                std::shared_ptr<IFakeRacePersistenceProvider> persistenceProvider,
                                std::shared_ptr<IFakeRaceBalanceValidator> balanceValidator,
                                std::shared_ptr<IFakeRaceRewardHandler> rewardHandler,
                                std::shared_ptr<IFakeRaceSuccessEvaluator> successEvaluator,
                                std::shared_ptr<TimerSystem::ITimerSystem> timerSystem,
                                std::shared_ptr<const Support::IRealTimeProvider> realTimeProvider) {
    // Every argument is checked before the first one is moved into a member, so a missing
    // collaborator leaves the system as it was.
    Require(parameters, "parameters");
    Require(unlockStatusProvider, "unlockStatusProvider");
    Require(persistenceProvider, "persistenceProvider");
    Require(balanceValidator, "balanceValidator");
    Require(rewardHandler, "rewardHandler");
    Require(successEvaluator, "successEvaluator");
    Require(timerSystem, "timerSystem");
    Require(realTimeProvider, "realTimeProvider");
    // 1. The arguments; the settings are checked before anything depends on them.
    parameters_ = std::move(parameters);
    templates_ = std::make_unique<RaceTemplateProvider>(parameters_->raceTemplates);
    const FakeRaceTemplate* initial = templates_->GetTemplate(parameters_->initialRaceTemplateId);
    if (initial == nullptr) {
        throw ArgumentException("no race template is named '" +
                                    parameters_->initialRaceTemplateId + "'",
                                "initialRaceTemplateId");
    }
    // A duration of 0 passes, a target of 0 does not. Only the initial template is checked here; a
    // saved race may use another one, which is taken as it stands.
    if (initial->parameters.targetCount < 1 || initial->parameters.duration < 0) {
        throw ArgumentException("the initial race needs a target of at least 1 and a duration "
                                "of 0 or more",
                                "raceTemplates.templates.parameters");
    }
    unlockStatusProvider_ = std::move(unlockStatusProvider);
    balanceValidator_ = std::move(balanceValidator);
    rewardHandler_ = std::move(rewardHandler);
    successEvaluator_ = std::move(successEvaluator);
    // 2. The saved record.
    persistence_ = std::make_unique<FakeRacePersistenceController>(
        *parameters_, std::move(persistenceProvider), realTimeProvider);
    // This may still be null: a UI controller attached later is handed on by SetUIController.
    persistence_->SetUIController(uiController_);
    persistence_->DeserializePersistence();
    // 3. The opponents.
    aiProvider_ = std::make_unique<FakeRaceAIProvider>(parameters_->aiParameters, *persistence_);
    aiProvider_->Setup();
    // 5. Countdown and rankings, wired to this system.
    timer_ = std::make_unique<FakeRaceTimerController>(
        *persistence_, std::move(timerSystem), realTimeProvider,
        FakeRaceTimerController::Callbacks{[this] { OnRemainingTimeUpdated(); },
                                           [this] { OnRaceTimerEnded(); },
                                           [this] { return raceState_; }});
    rankings_ = std::make_unique<FakeRaceRankingsProvider>(
        realTimeProvider, *timer_, *persistence_, *aiProvider_, [this] { return raceState_; },
        [this] { OnRankingsUpdated(); });
    // 6. The game's level results.
    successEvaluator_->Initialize(weak_from_this());
    // 7. Unlocking.
    unlockStatusProvider_->SetUnlockCriteria(initial->unlockCriteria.unlockCriteria);
    // The handler captures this, so the subscription is kept as a member and lasts no longer than
    // the system.
    unlockCheck_ = unlockStatusProvider_->OnCheckNewUnlockedRaces().SubscribeScoped(
        [this] { OnCheckUnlockedRaces(); });
    // 8. A race saved earlier.
    CheckForActiveRace();
    // Set last, so race commands are refused while the setup is still running or if it throws.
    initialized_ = true;
}

// Keeps the system, timer and rankings on the same race. It must run before the timer starts or
// checks the saved time, because without parameters the timer's duration reads as 0.
void FakeRaceSystem::SetCurrentRace(const FakeRaceSpawnerParameters* raceParameters) {
    currentRaceParameters_ = raceParameters;
    timer_->SetupRaceParameters(raceParameters);
    rankings_->SetUpRaceParameters(raceParameters);
}

void FakeRaceSystem::CheckForActiveRace() {
    if (!unlockStatusProvider_->IsUnlocked()) {
        ChangeState(RaceState::Locked);
        return;
    }
    // Needs no null check, since Initialize has already found this template.
    unlockedRaceParameters_ = &templates_->GetTemplate(parameters_->initialRaceTemplateId)->parameters;
    if (persistence_->GetTotalRaceCount() == 0) {
        ChangeState(RaceState::NotStarted);
        return;
    }
    const FakeRaceTemplate* saved = templates_->GetTemplate(persistence_->Record().selectedRaceId);
    if (saved == nullptr) {
        // The saved race's template is gone from the settings: it cannot go on.
        if (persistence_->HasActiveRace()) {
            Utility::Debug::DebugWrapper::LogWarning(
                "[FakeRace] the saved race '" + persistence_->Record().selectedRaceId +
                "' has no template any more; it is dropped");
            persistence_->Record().raceActive = false;
            persistence_->Record().participantPersistenceData.clear();
            persistence_->Save(true);
        }
        ChangeState(RaceState::NotStarted);
        return;
    }
    SetCurrentRace(&saved->parameters);
    const RaceState restored = timer_->CheckOutOfGameTime();
    // Assigned before ChangeState so that previousState_ becomes the restored state too. Otherwise
    // it would stay NA, and the next unlock check would put a running race back to NotStarted.
    raceState_ = restored;
    ChangeState(restored);
    if (restored != RaceState::NotStarted && !persistence_->HasRaceEnded()) {
        rankings_->UpdateOutOfGameProgressions();
    }
    // Reads raceState_ again instead of restored, because a rankings update in between can finish
    // the race through OnRankingsUpdated.
    if (raceState_ == RaceState::OnGoing) {
        timer_->StartRemainingTimer();
    }
}

void FakeRaceSystem::OnCheckUnlockedRaces() {
    if (!unlockStatusProvider_->IsUnlocked()) {
        return;
    }
    unlockedRaceParameters_ = &templates_->GetTemplate(parameters_->initialRaceTemplateId)->parameters;
    // Looks at the previous state so that an unlock check arriving during a race leaves it alone:
    // by then previousState_ is NotStarted or the restored state.
    if (previousState_ == RaceState::NA || previousState_ == RaceState::Locked) {
        ChangeState(RaceState::NotStarted);
    }
}

// Stores both states before telling the UI, so a controller that asks for the state from inside
// its callback gets the new one.
void FakeRaceSystem::ChangeState(RaceState state) {
    previousState_ = raceState_;
    raceState_ = state;
    if (uiController_) {
        uiController_->OnRaceStateUpdated(state);
    }
}

// Sends the current time and state at once, so a panel attached in mid-race need not wait for the
// next tick or change. Before Initialize the times are sent as 0.
void FakeRaceSystem::SetUIController(std::shared_ptr<IFakeRaceUIController> uiController) {
    uiController_ = std::move(uiController);
    if (!uiController_) {
        return;
    }
    uiController_->OnRaceRemainingTimeUpdated(RemainingRaceTime(),
                                              currentRaceParameters_ != nullptr ? RaceDuration() : 0);
    uiController_->OnRaceStateUpdated(raceState_);
    if (persistence_) {
        persistence_->SetUIController(uiController_);
    }
}

bool FakeRaceSystem::StartNewRaceCommand() {
    if (!initialized_ || raceState_ != RaceState::NotStarted) {
        return false;
    }
    const FakeRaceSpawnerParameters& race =
        templates_->GetTemplate(parameters_->initialRaceTemplateId)->parameters;
    // With a first cost of 0 and an admission cost of 50, the first race of the day costs 0 and
    // the next one 50. The count is read before StartNewRace records this race.
    const std::int32_t cost =
        persistence_->TodayRaceCount(race.name) > 0 ? race.admissionCost : race.firstAdmissionCostPerDay;
    if (!balanceValidator_->CanAffordRace(race.costType, cost)) {
        return false;
    }
    balanceValidator_->ChargeRaceCost(race.costType, cost);
    // The timer takes its duration from these parameters, so they are set before it starts. The
    // state turns OnGoing last, when the record and opponents are ready for the UI to read.
    SetCurrentRace(&race);
    persistence_->StartNewRace(race, aiProvider_->GetAIOpponents());
    timer_->StartNewRace();
    ChangeState(RaceState::OnGoing);
    return true;
}

void FakeRaceSystem::OnRemainingTimeUpdated() {
    rankings_->UpdateRaceRankings(false);
    if (uiController_) {
        uiController_->OnRaceRemainingTimeUpdated(RemainingRaceTime(), RaceDuration());
    }
    CheckIfRaceEnded();
}

void FakeRaceSystem::OnRankingsUpdated() {
    if (uiController_) {
        uiController_->OnRaceRankingsUpdated();
    }
    CheckIfRaceEnded();
}

// Results that arrive outside a running race are ignored, so a level won after the finish cannot
// alter the final ranking.
void FakeRaceSystem::IncrementPlayerProgress() {
    if (!initialized_ || raceState_ != RaceState::OnGoing) {
        return;
    }
    persistence_->IncrementPlayerProgress(currentRaceParameters_->targetCount);
    rankings_->UpdateRaceRankings(true);
    CheckIfRaceEnded();
}

// A failure is counted and the rankings refreshed, but the race ends only if the rankings then
// report it as ended.
void FakeRaceSystem::PlayerFailed() {
    if (!initialized_ || raceState_ != RaceState::OnGoing) {
        return;
    }
    persistence_->IncrementPlayerFailCount();
    rankings_->UpdateRaceRankings(true);
    CheckIfRaceEnded();
}

void FakeRaceSystem::CheckIfRaceEnded() {
    // Once per race: the rankings callback and its callers both ask.
    if (raceState_ != RaceState::OnGoing || !rankings_->IsRaceEnded()) {
        return;
    }
    // Leaving OnGoing first makes nested calls return at the check above. The countdown is then
    // cancelled so that it cannot end the race a second time, and the ended flag is saved so that
    // a restart restores Finished.
    ChangeState(RaceState::Finished);
    timer_->RaceEnded();
    persistence_->Record().raceEnded = true;
    persistence_->Save(true);
}

void FakeRaceSystem::OnRaceTimerEnded() {
    if (raceState_ != RaceState::OnGoing) {
        return;
    }
    if (uiController_) {
        uiController_->OnRaceRemainingTimeUpdated(0, RaceDuration());
    }
    // The state changes before the last rankings update, because that update can call back into
    // CheckIfRaceEnded, which then finds the race no longer OnGoing. The ended flag is saved after
    // the ranking is settled.
    ChangeState(RaceState::Finished);
    rankings_->UpdateRaceRankings(true);
    persistence_->Record().raceEnded = true;
    persistence_->Save(true);
}

bool FakeRaceSystem::IsPlayerRewarded() const {
    const std::int32_t rank = persistence_->PlayerRank();
    // Ranks start at 0 and a negative rank earns nothing. With 3 rewarded places, ranks 0, 1 and 2
    // are rewarded and rank 3 is not.
    return rank >= 0 && rank < rankings_->RewardedPlaces();
}

void FakeRaceSystem::FinalizeRace() {
    if (!initialized_ || raceState_ != RaceState::Finished) {
        return;
    }
    // The rank is judged and the reward handed over before the record is closed. The move to
    // NotStarted then makes a repeated call do nothing, so the reward is not given twice.
    const bool success = IsPlayerRewarded();
    if (success) {
        rewardHandler_->ReceiveReward(currentRaceParameters_->rewardData.participantRewards.at(
            static_cast<std::size_t>(persistence_->PlayerRank())));
    }
    persistence_->FinalizeRace(success);
    ChangeState(RaceState::NotStarted);
}

std::vector<RaceParticipantUIData> FakeRaceSystem::GetRankings() const {
    std::vector<RaceParticipantUIData> rankings;
    if (!persistence_) {
        return rankings;
    }
    // Entries keep the record's order; a participant's place is in its ranking value, not its
    // position in the list.
    for (const RaceParticipantPersistence& p : persistence_->Record().participantPersistenceData) {
        rankings.push_back({p.name, p.uiName, p.uiIconIndex, p.progress, p.ranking});
    }
    return rankings;
}

FakeRaceUIData FakeRaceSystem::GetUIData() const {
    FakeRaceUIData data;
    if (!initialized_) {
        return data;
    }
    // Fills at most one part. While the race is locked or has no state yet, all three stay empty.
    switch (raceState_) {
        case RaceState::NotStarted:
            if (unlockedRaceParameters_ != nullptr) {
                data.notStartedData = FakeRaceUIData::NotStartedData{
                    unlockedRaceParameters_->duration, unlockedRaceParameters_->targetCount,
                    unlockedRaceParameters_->rewardData};
            }
            break;
        case RaceState::OnGoing:
            data.onGoingData = FakeRaceUIData::OnGoingData{
                RemainingRaceTime(), currentRaceParameters_->targetCount, GetRankings(),
                currentRaceParameters_->rewardData};
            break;
        case RaceState::Finished: {
            FakeRaceUIData::FinishedData finished;
            finished.isSuccess = IsPlayerRewarded();
            finished.playerRank = persistence_->PlayerRank();
            // An unrewarded player gets a rank but no playerRewards, which also keeps the lookup
            // within the rewarded places.
            if (finished.isSuccess) {
                finished.playerRewards = currentRaceParameters_->rewardData.participantRewards.at(
                    static_cast<std::size_t>(finished.playerRank));
            }
            data.finishedData = finished;
            break;
        }
        case RaceState::NA:
        case RaceState::Locked:
            break;
    }
    return data;
}

// Works before Initialize and touches no race state; the throw is unconditional.
void FakeRaceSystem::ForceException() {
    Utility::Debug::DebugWrapper::Log(kForcedExceptionLog);
    throw std::invalid_argument("An item with the same key has already been added.");
}

}  // namespace korvel::Commons::FakeRaceSystem
