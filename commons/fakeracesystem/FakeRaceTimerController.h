// The race's countdown: a real-time countdown of the template's duration
// (or of what is left of it after a restart), ticking the race once per
// whole second and ending it when the time is up.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "commons/fakeracesystem/FakeRacePersistenceController.h"
#include "commons/fakeracesystem/FakeRaceSpawnerParameters.h"
#include "commons/fakeracesystem/RaceState.h"
#include "commons/support/IRealTimeProvider.h"
#include "commons/timersystem/ITimerSystem.h"

namespace korvel::Commons::FakeRaceSystem {

class FakeRaceTimerController {
public:
    struct Callbacks {
        std::function<void()> onTick;       // a whole second passed
        std::function<void()> onEnd;        // the time is up
        std::function<RaceState()> state;   // the race's state now
    };

    FakeRaceTimerController(FakeRacePersistenceController& persistence,
                            std::shared_ptr<TimerSystem::ITimerSystem> timerSystem,
                            std::shared_ptr<const Support::IRealTimeProvider> clock,
                            Callbacks callbacks)
        : persistence_(persistence),
          timerSystem_(std::move(timerSystem)),
          clock_(std::move(clock)),
          callbacks_(std::move(callbacks)) {}
    ~FakeRaceTimerController() { RaceEnded(); }
    FakeRaceTimerController(const FakeRaceTimerController&) = delete;
    FakeRaceTimerController& operator=(const FakeRaceTimerController&) = delete;

    void SetupRaceParameters(const FakeRaceSpawnerParameters* raceParameters) {
        current_ = raceParameters;
    }
    // The full duration, counting down from now.
    void StartNewRace();
    // The state a restored race is in, with its remaining time worked out
    // from the saved start (local time); a race whose time ran out while the
    // game was closed is marked ended.
    RaceState CheckOutOfGameTime();
    // Counts down the remaining time and ticks once at once.
    void StartRemainingTimer();
    void OnRaceTimerSecondsUpdated(float secondsLeft);
    void OnRaceTimerEnded();
    void NotifyRemainingTime() { callbacks_.onTick(); }
    // Stops the countdown without its end.
    void RaceEnded();

    std::int32_t RemainingRaceTime = 0;
    std::int32_t RaceDuration() const { return current_ != nullptr ? current_->duration : 0; }
    std::int32_t TimeElapsedInRace() const { return RaceDuration() - RemainingRaceTime; }

private:
    void Register(float seconds);

    FakeRacePersistenceController& persistence_;
    std::shared_ptr<TimerSystem::ITimerSystem> timerSystem_;
    std::shared_ptr<const Support::IRealTimeProvider> clock_;
    Callbacks callbacks_;
    const FakeRaceSpawnerParameters* current_ = nullptr;
    std::string timerId_;
};

}  // namespace korvel::Commons::FakeRaceSystem
