// The refill countdown's catch-up, start, end and pause handling.
#include "game/CoreGameplay/Systems/LivesSystem/LifeTimer.h"

#include <cmath>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

using korvel::Commons::TimerSystem::SerializableDateTime;

void LifeTimer::Initialize(const PlayerLivesSystemParameters& settings,
                           LivesSystemPersistenceController& persistence, LifeManager& lifeManager,
                           std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers,
                           std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> clock,
                           LifeTimerListeners& listeners) {
    settings_ = &settings;
    persistence_ = &persistence;
    lifeManager_ = &lifeManager;
    timers_ = std::move(timers);
    clock_ = std::move(clock);
    listeners_ = &listeners;

    // The catch-up runs while the state is still NotInitialized, so lives it adds do not
    // start a countdown of their own.
    if (lifeManager_->IsFull()) {
        state_ = State::Off;
        return;
    }
    const long long period = settings_->requiredTimeToRefillOneLife;
    const long long elapsed =
        static_cast<long long>(std::trunc(clock_->UTCNow().SecondsSince(PeriodStart())));
    const long long earned = elapsed / period;
    const long long consumed = earned * period;
    if (earned >= 1) {
        lifeManager_->AddLives(static_cast<int>(std::min<long long>(earned, 2147483647)));
        if (lifeManager_->IsFull()) {
            state_ = State::Off;
            return;
        }
    }
    SetPeriodStart(PeriodStart().AddSeconds(static_cast<double>(consumed)));
    state_ = State::GeneratingLife;
    StartCountdown(static_cast<double>(period - (elapsed - consumed)));
}

void LifeTimer::OnLivesChanged() {
    if (state_ == State::NotInitialized) {
        return;
    }
    if (!lifeManager_->IsFull()) {
        TryToStartLifeTimer();
        return;
    }
    state_ = State::Off;
    timers_->CancelTimer(settings_->timerID);
}

void LifeTimer::TryToStartLifeTimer() {
    if (state_ == State::GeneratingLife || lifeManager_->IsFull()) {
        return;
    }
    const double paused = timeElapsedInPausedState_;
    const double period = settings_->requiredTimeToRefillOneLife;
    // Set before any lives are added: their change notice comes back here and must return.
    state_ = State::GeneratingLife;
    SetPeriodStart(clock_->UTCNow().AddSeconds(-paused));
    const double earned = std::trunc(paused / period);
    const double consumed = earned * period;
    if (earned >= 1.0) {
        lifeManager_->AddLives(static_cast<int>(std::min(earned, 2147483647.0)));
        if (lifeManager_->IsFull()) {
            state_ = State::Off;
            timeElapsedInPausedState_ = 0.0;
            return;
        }
    }
    SetPeriodStart(PeriodStart().AddSeconds(consumed));
    const double seconds = period - std::trunc(paused - consumed);
    StartCountdown(seconds);
    const int whole = static_cast<int>(seconds);
    listeners_->ForEach([whole](ILifeTimerListener& listener) {
        listener.OnRemainingTimeUpdatedForNextHealth(whole);
    });
    timeElapsedInPausedState_ = 0.0;
}

void LifeTimer::Pause(double realTime) {
    pauseTime_ = realTime;
    remainingAtPause_ = state_ == State::GeneratingLife ? RemainingSeconds() : -1.0f;
}

void LifeTimer::Resume(double realTime) {
    if (lifeManager_->IsFull()) {
        timeElapsedInPausedState_ = 0.0;
        return;
    }
    // The refill countdown runs on the real-time clock, so it has already counted the
    // paused time up to its own end. Only what lies beyond that end is left to convert;
    // counting the whole pause again would hand out lives twice for the same time.
    const double paused = std::max(0.0, realTime - pauseTime_);
    const double counted = remainingAtPause_ >= 0.0f ? remainingAtPause_ : 0.0;
    timeElapsedInPausedState_ = std::max(0.0, paused - counted);
}

float LifeTimer::RemainingSeconds() const {
    return timers_ ? timers_->GetRemainingTimeOfPersistentTimer(settings_->timerID) : -1.0f;
}

void LifeTimer::StartCountdown(double seconds) {
    std::weak_ptr<LifeTimer*> self = self_;
    timers_->RegisterPersistentTimer(
        settings_->timerID, static_cast<float>(seconds),
        [self](const std::string&) {
            if (auto timer = self.lock()) {
                (*timer)->OnCountdownEnded();
            }
        },
        nullptr,
        [self](const std::string&, float wholeSeconds) {
            auto timer = self.lock();
            if (!timer) {
                return;
            }
            const int whole = static_cast<int>(wholeSeconds);
            (*timer)->listeners_->ForEach([whole](ILifeTimerListener& listener) {
                listener.OnRemainingTimeUpdatedForNextHealth(whole);
            });
        },
        true, true);
}

void LifeTimer::OnCountdownEnded() {
    state_ = State::Off;
    // Its change notice starts the next period while lives are still missing.
    lifeManager_->AddLives(1);
}

engine::DateTime LifeTimer::PeriodStart() const {
    try {
        return persistence_->Data().TimerStartTime.Value();
    } catch (const std::out_of_range&) {
        // An unreadable saved start: the period starts now rather than failing every read.
        korvel::Commons::Utility::Debug::DebugWrapper::LogWarning(
            "[PlayerLivesSystem] the saved refill start time is unreadable; the refill period "
            "starts now");
        const auto now = clock_->UTCNow();
        persistence_->Data().TimerStartTime = SerializableDateTime(now);
        persistence_->Save();
        return now;
    }
}

void LifeTimer::SetPeriodStart(const engine::DateTime& start) {
    persistence_->Data().TimerStartTime = SerializableDateTime(start);
    persistence_->Save();
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
