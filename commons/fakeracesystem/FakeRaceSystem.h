// A timed race against simulated opponents: the player pays an admission,
// then races a handful of opponents to win a target number of levels before
// the countdown ends; the first finishers, as many as there are rewarded
// places, are rewarded. It reaches the game through five providers and the
// timer service and clock it is given at Initialize; until then every race
// command is refused or ignored. All of it runs on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "commons/fakeracesystem/FakeRaceAIProvider.h"
#include "commons/fakeracesystem/FakeRacePersistenceController.h"
#include "commons/fakeracesystem/FakeRaceRankingsProvider.h"
#include "commons/fakeracesystem/FakeRaceSystemParameters.h"
#include "commons/fakeracesystem/FakeRaceTimerController.h"
#include "commons/fakeracesystem/IFakeRaceBalanceValidator.h"
#include "commons/fakeracesystem/IFakeRacePersistenceProvider.h"
#include "commons/fakeracesystem/IFakeRaceRewardHandler.h"
#include "commons/fakeracesystem/IFakeRaceSuccessEvaluator.h"
#include "commons/fakeracesystem/IFakeRaceSystem.h"
#include "commons/fakeracesystem/IFakeRaceUIController.h"
#include "commons/fakeracesystem/IFakeRaceUnlockStatusProvider.h"
#include "commons/fakeracesystem/RaceTemplateProvider.h"
#include "commons/support/IRealTimeProvider.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"

namespace korvel::Commons::FakeRaceSystem {

class FakeRaceSystem final : public IFakeRaceSystem,
                             public std::enable_shared_from_this<FakeRaceSystem> {
public:
    static constexpr const char* kForcedExceptionLog = "Fake race first key added to dict.";

    static std::shared_ptr<FakeRaceSystem> Create() { return std::make_shared<FakeRaceSystem>(); }
    FakeRaceSystem() = default;
    ~FakeRaceSystem() override;
    FakeRaceSystem(const FakeRaceSystem&) = delete;
    FakeRaceSystem& operator=(const FakeRaceSystem&) = delete;

    // Throws ArgumentException naming the settings field when the initial
    // template is missing or has no target, and ArgumentNullException for a
    // missing collaborator. The system must be owned by a shared pointer.
    void Initialize(std::shared_ptr<const FakeRaceSystemParameters> parameters,
                    std::shared_ptr<IFakeRaceUnlockStatusProvider> unlockStatusProvider,
                    std::shared_ptr<IFakeRacePersistenceProvider> persistenceProvider,
                    std::shared_ptr<IFakeRaceBalanceValidator> balanceValidator,
                    std::shared_ptr<IFakeRaceRewardHandler> rewardHandler,
                    std::shared_ptr<IFakeRaceSuccessEvaluator> successEvaluator,
                    std::shared_ptr<TimerSystem::ITimerSystem> timerSystem,
                    std::shared_ptr<const Support::IRealTimeProvider> realTimeProvider);
    bool IsInitialized() const { return initialized_; }

    void SetUIController(std::shared_ptr<IFakeRaceUIController> uiController) override;
    void IncrementPlayerProgress() override;
    void PlayerFailed() override;
    // Refused (false, nothing charged) before Initialize, unless a race can
    // be started (NotStarted), and when the admission cannot be afforded.
    [[nodiscard]] bool StartNewRaceCommand() override;
    RaceState GetRaceState() const override { return raceState_; }
    RaceState PreviousState() const { return previousState_; }
    // The player collects a finished race; ignored in any other state.
    void FinalizeRace() override;
    FakeRaceUIData GetUIData() const override;
    std::vector<RaceParticipantUIData> GetRankings() const;
    std::int32_t RemainingRaceTime() const { return timer_ ? timer_->RemainingRaceTime : 0; }
    std::int32_t RaceDuration() const { return timer_ ? timer_->RaceDuration() : 0; }
    // A developer crash test: logs, then fails with a duplicate-key error.
    [[noreturn]] void ForceException();

private:
    void CheckForActiveRace();
    void OnCheckUnlockedRaces();
    void ChangeState(RaceState state);
    void SetCurrentRace(const FakeRaceSpawnerParameters* raceParameters);
    void OnRemainingTimeUpdated();
    void OnRankingsUpdated();
    void OnRaceTimerEnded();
    void CheckIfRaceEnded();
    bool IsPlayerRewarded() const;

    std::shared_ptr<const FakeRaceSystemParameters> parameters_;
    std::shared_ptr<IFakeRaceUnlockStatusProvider> unlockStatusProvider_;
    std::shared_ptr<IFakeRaceBalanceValidator> balanceValidator_;
    std::shared_ptr<IFakeRaceRewardHandler> rewardHandler_;
    std::shared_ptr<IFakeRaceSuccessEvaluator> successEvaluator_;
    std::shared_ptr<IFakeRaceUIController> uiController_;
    std::unique_ptr<FakeRacePersistenceController> persistence_;
    std::unique_ptr<FakeRaceAIProvider> aiProvider_;
    std::unique_ptr<RaceTemplateProvider> templates_;
    std::unique_ptr<FakeRaceTimerController> timer_;
    std::unique_ptr<FakeRaceRankingsProvider> rankings_;
    const FakeRaceSpawnerParameters* unlockedRaceParameters_ = nullptr;
    const FakeRaceSpawnerParameters* currentRaceParameters_ = nullptr;
    engine::Subscription unlockCheck_;
    bool initialized_ = false;
    RaceState previousState_ = RaceState::NA;
    RaceState raceState_ = RaceState::NA;
};

}  // namespace korvel::Commons::FakeRaceSystem
