// Keeps the player's long-term activity facts (distinct start days, the previous session's
// start and end, reported once at the next start) and the seconds spent in the running
// level and stage.
#pragma once

#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/activitytrackersystem/IActivityTrackerSystem.h"
#include "commons/activitytrackersystem/IActivityTrackerSystemParameters.h"
#include "commons/activitytrackersystem/IActivityTrackerSystemPersistenceProvider.h"

namespace korvel::Commons::ActivityTrackerSystem {

class ActivityTrackerSystem final : public IActivityTrackerSystem {
public:
    enum class State { WaitingForPersistence = 0, Initialized = 1 };

    // A record that is not an activity tracker's settings leaves the code defaults (no
    // session bookkeeping, a 3 s interval).
    static std::shared_ptr<ActivityTrackerSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
        std::shared_ptr<IActivityTrackerSystemPersistenceProvider> persistenceProvider);

    ActivityTrackerSystem(std::shared_ptr<const IActivityTrackerSystemParameters> parameters,
                          std::shared_ptr<IActivityTrackerSystemPersistenceProvider> provider);
    ActivityTrackerSystem(const ActivityTrackerSystem&) = delete;
    ActivityTrackerSystem& operator=(const ActivityTrackerSystem&) = delete;

    void SetHelperSystems(std::shared_ptr<const Support::IRealTimeProvider> realTimeProvider,
                          std::shared_ptr<IActivityTrackerAnalytics> analytics) override;
    // The per-frame step; nothing before SetHelperSystems.
    void Update(float deltaTime);

    [[nodiscard]] int TotalUniqueLoginDays() const override;
    [[nodiscard]] int StageDuration() const override;
    [[nodiscard]] int LevelDuration() const override;
    void LevelStarted() override;
    void LevelCompleted(bool success) override;
    void StageStarted(int stageNumber) override;
    void StageCompleted(int stageNumber) override;
    void PauseLevelTimer(bool pause) override;
    void LevelQuit() override;

    [[nodiscard]] State CurrentState() const { return state; }
    [[nodiscard]] bool HasClock() const { return realTimeProvider != nullptr; }

private:
    void InitializePersistence();
    void StartSession();

    std::shared_ptr<const IActivityTrackerSystemParameters> parameters;
    std::shared_ptr<IActivityTrackerSystemPersistenceProvider> persistenceProvider;
    std::shared_ptr<IActivityTrackerAnalytics> analytics;
    std::shared_ptr<const Support::IRealTimeProvider> realTimeProvider;
    State state = State::WaitingForPersistence;
    float timeElapsedSinceSessionEndTimeUpdated = 0.0f;
    float timeElapsedSinceStageStarted = 0.0f;
    float timeElapsedSinceLevelStarted = 0.0f;
    bool levelStarted = false;
    bool levelPaused = false;
    engine::DateTime previousSessionStartTime;
    engine::DateTime previousSessionEndTime;
};

}  // namespace korvel::Commons::ActivityTrackerSystem
