// Race countdown.
#include "commons/fakeracesystem/FakeRaceTimerController.h"

#include <cmath>

namespace korvel::Commons::FakeRaceSystem {

// Runs one countdown at a time and reports its ticks and its end through the callbacks.
// Registering cancels the previous timer first, and both handlers compare ids so that a late call
// from a replaced timer is ignored. A restored race goes through CheckOutOfGameTime before
// StartRemainingTimer, which counts down the time found there.
void FakeRaceTimerController::Register(float seconds) {
    RaceEnded();
    timerId_ = timerSystem_->RegisterScaleIndependentTimer(
        seconds, [this](const std::string& id) {
            if (id == timerId_) {
                OnRaceTimerEnded();
            }
        },
        nullptr,
        [this](const std::string& id, float wholeSeconds) {
            if (id == timerId_) {
                OnRaceTimerSecondsUpdated(wholeSeconds);
            }
        });
}

void FakeRaceTimerController::StartNewRace() {
    RemainingRaceTime = RaceDuration();
    Register(static_cast<float>(RemainingRaceTime));
}

RaceState FakeRaceTimerController::CheckOutOfGameTime() {
    const FakeRacePersistenceData& record = persistence_.Record();
    if (!record.raceActive) {
        return RaceState::NotStarted;
    }
    if (record.raceEnded) {
        RemainingRaceTime = 0;
        return RaceState::Finished;
    }
    const double elapsed =
        static_cast<double>(clock_->LocalNow().Ticks() - record.raceStartTime.Value().Ticks()) /
        static_cast<double>(engine::DateTime::TicksPerSecond);
    // Rounds down: 600 seconds with 90.5 elapsed leaves 509, and with 599.5 elapsed leaves 0,
    // which ends the race.
    const double remaining = std::floor(static_cast<double>(RaceDuration()) - elapsed);
    if (remaining <= 0.0) {
        RemainingRaceTime = 0;
        persistence_.RaceEndedOutOfGame();
        return RaceState::Finished;
    }
    // A start in the future (a clock set back) cannot leave more than the race.
    RemainingRaceTime = static_cast<std::int32_t>(std::min(remaining, static_cast<double>(RaceDuration())));
    return RaceState::OnGoing;
}

void FakeRaceTimerController::StartRemainingTimer() {
    Register(static_cast<float>(RemainingRaceTime));
    callbacks_.onTick();
}

void FakeRaceTimerController::OnRaceTimerSecondsUpdated(float secondsLeft) {
    if (callbacks_.state() != RaceState::OnGoing) {
        return;
    }
    RemainingRaceTime = static_cast<std::int32_t>(std::floor(secondsLeft));
    callbacks_.onTick();
}

void FakeRaceTimerController::OnRaceTimerEnded() {
    // Cleared before onEnd, so a RaceEnded call from there does not cancel a timer that has
    // already fired.
    timerId_.clear();
    RemainingRaceTime = 0;
    callbacks_.onEnd();
}

// Repeated calls do nothing, and RemainingRaceTime keeps its last value.
void FakeRaceTimerController::RaceEnded() {
    if (!timerId_.empty()) {
        timerSystem_->CancelTimer(timerId_);
        timerId_.clear();
    }
}

}  // namespace korvel::Commons::FakeRaceSystem
