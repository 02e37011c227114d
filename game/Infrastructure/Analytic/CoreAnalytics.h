// The core game's analytics: levels, stages, piece removal, extra time,
// level rewards and scene changes, sent through the game's tracker.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "commons/analytics/IAnalyticsTracker.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/Systems/LevelManagers/ICoreAnalytics.h"
#include "game/Gameflow/GameFlowState.h"
#include "game/Infrastructure/Analytic/CoreAnalyticParameters.h"
#include "game/Infrastructure/Analytic/Interfaces/IPlovetsAnalyticsSystem.h"
#include "game/Infrastructure/Analytic/LevelRewardTier.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"
#include "game/Infrastructure/Settings/ISettingsHolder.h"

namespace korvel::Plovets::Infrastructure::Analytic {

// Receives the core game's progress calls and game flow changes, and keeps just enough state to
// report them: the current stage, two flags and two start times. The calls must follow play order,
// LevelStarted before a level's result and StageStarted before a stage's completion, because
// durations and stage numbers come from those earlier calls. The getters expose the same state to
// other code.
class CoreAnalytics final : public CoreGameplay::Systems::LevelManagers::ICoreAnalytics {
public:
    // Seconds of a running clock, for stage and level durations.
    using Clock = std::function<double()>;

    // The clock must be callable, since starts and durations call it without a check. The settings
    // holder, recorder and game flow event may be null.
    CoreAnalytics(const CoreAnalyticParameters& parameters,
                  std::weak_ptr<const Interfaces::IPlovetsAnalyticsSystem> system,
                  std::weak_ptr<korvel::Commons::Analytics::IAnalyticsTracker> analyticsTracker,
                  std::shared_ptr<const ISettingsHolder> settingsHolder,
                  std::shared_ptr<GameplayRecording::IGameplayRecorder> gameplayRecorder,
                  engine::Event<Gameflow::GameFlowState>* gameFlowStateChanged, Clock clock);
    ~CoreAnalytics() override;
    // The subscription's callback captures this object's address, so a copy could not take it
    // over.
    CoreAnalytics(const CoreAnalytics&) = delete;
    CoreAnalytics& operator=(const CoreAnalytics&) = delete;

    void StageStarted(int stageNumber) override;
    void StageCompleted(int stageNumber) override;
    void LevelStarted() override;
    void LevelQuit() override;
    void LevelResulted(const CoreGameplay::LevelResultParameters& result) override;
    void ExtraTimeUsed() override;
    void StageRestarted() override;
    void BlockRemovedFromGrid(CoreGameplay::LevelSystems::Grid::BlockRemoveType type) override;
    // The level-end coins were collected.
    void LevelRewardCollected(int earnedCoins, bool multiplierUsed, LevelRewardTier rewardTier);
    void OnGameFlowStateChanged(Gameflow::GameFlowState state);

    // 0 before the first stage starts and again after LevelResulted; a quit leaves it unchanged.
    [[nodiscard]] int StageNumber() const { return stageNumber_; }
    [[nodiscard]] bool InLevel() const { return inLevel_; }
    [[nodiscard]] bool IsStagePlaying() const { return isStagePlaying_; }
    [[nodiscard]] int LevelNumber() const;
    // Whole seconds since the stage started.
    [[nodiscard]] int StageDuration() const;
    // The last loaded scene, Uninitialized until the first one loads.
    [[nodiscard]] Gameflow::GameFlowState GameState() const { return gameState_; }

private:
    void Send(const char* eventName,
              std::vector<korvel::Commons::Analytics::AnalyticsParameter> parameters);
    void LevelFailed(bool quit);

    // A reference, not a copy: the parameters must outlive this object, and a changed limit
    // applies from the next removal.
    const CoreAnalyticParameters& parameters_;
    // Weak, so this object doesn't keep the system or the tracker alive; each use locks the
    // pointer first.
    std::weak_ptr<const Interfaces::IPlovetsAnalyticsSystem> system_;
    std::weak_ptr<korvel::Commons::Analytics::IAnalyticsTracker> analyticsTracker_;
    std::shared_ptr<const ISettingsHolder> settingsHolder_;
    std::shared_ptr<GameplayRecording::IGameplayRecorder> gameplayRecorder_;
    engine::Event<Gameflow::GameFlowState>* gameFlowStateChanged_;
    // Holds the game flow subscription for as long as this object lives, so the callback doesn't
    // outlast the object it points to.
    engine::Subscription stateSubscription_;
    Clock clock_;
    bool justLaunched_ = true;
    Gameflow::GameFlowState gameState_ = Gameflow::GameFlowState::Uninitialized;
    int stageNumber_ = 0;
    bool inLevel_ = false;
    bool isStagePlaying_ = false;
    // A reading of clock_, not a length of time; it means something only after StageStarted has
    // run.
    double stageStart_ = 0.0;
    double levelStart_ = 0.0;
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
