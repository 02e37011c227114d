// The refill countdown: while lives are missing one comes back every refill period. The
// period's start is saved against the trusted clock, so lives also come back while the app
// is closed; a start-up catch-up hands them out.
#pragma once

#include <memory>
#include <string>

#include "commons/support/IRealTimeProvider.h"
#include "commons/timersystem/ITimerSystem.h"
#include "game/CoreGameplay/Systems/LivesSystem/LifeManager.h"
#include "game/CoreGameplay/Systems/LivesSystem/LifeTimerListeners.h"
#include "game/CoreGameplay/Systems/LivesSystem/LivesSystemPersistenceController.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystemParameters.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class LifeTimer {
public:
    enum class State { NotInitialized = 0, Off = 1, GeneratingLife = 2 };

    LifeTimer() = default;
    LifeTimer(const LifeTimer&) = delete;
    LifeTimer& operator=(const LifeTimer&) = delete;

    // Runs the start-up catch-up.
    void Initialize(const PlayerLivesSystemParameters& settings,
                    LivesSystemPersistenceController& persistence, LifeManager& lifeManager,
                    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers,
                    std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> clock,
                    LifeTimerListeners& listeners);

    // The count changed: start a refill when lives are missing, stop it when full.
    void OnLivesChanged();
    void TryToStartLifeTimer();
    // realTime: the app's real-time clock (seconds since start-up, running while paused).
    void Pause(double realTime);
    void Resume(double realTime);

    State CurrentState() const { return state_; }
    // -1 when no refill countdown exists.
    float RemainingSeconds() const;

private:
    void StartCountdown(double seconds);
    void OnCountdownEnded();
    engine::DateTime PeriodStart() const;
    void SetPeriodStart(const engine::DateTime& start);

    const PlayerLivesSystemParameters* settings_ = nullptr;
    LivesSystemPersistenceController* persistence_ = nullptr;
    LifeManager* lifeManager_ = nullptr;
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers_;
    std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> clock_;
    LifeTimerListeners* listeners_ = nullptr;
    State state_ = State::NotInitialized;
    double pauseTime_ = 0.0;
    // Seconds left on the countdown when the app went into pause; -1 when none ran.
    float remainingAtPause_ = -1.0f;
    // Paused time that the countdown has not counted, still to be turned into lives.
    double timeElapsedInPausedState_ = 0.0;
    std::shared_ptr<LifeTimer*> self_ = std::make_shared<LifeTimer*>(this);
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
