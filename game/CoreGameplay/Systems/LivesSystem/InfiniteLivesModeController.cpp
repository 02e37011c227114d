// Resuming, granting and ending the infinite-lives period.
#include "game/CoreGameplay/Systems/LivesSystem/InfiniteLivesModeController.h"

#include <algorithm>
#include <cmath>

#include "commons/utilities/Debug/DebugWrapper.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

using korvel::Commons::TimerSystem::SerializableDateTime;

// Keeps the infinite-lives period as a saved start time and length, from which construction works
// out what is left and resumes the countdown. A grant folds the remaining time into a new length,
// saves it and registers the countdown again. Both paths switch the mode on before running the
// timer, whose callbacks later report the seconds and switch it off.
InfiniteLivesModeController::InfiniteLivesModeController(
    const InfiniteLivesSettings& settings, LivesSystemPersistenceController& persistence,
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers,
    std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> clock,
    LifeTimerListeners& listeners)
    : settings_(settings),
      persistence_(persistence),
      timers_(std::move(timers)),
      clock_(std::move(clock)),
      listeners_(listeners) {
    const auto& data = persistence_.Data();
    double elapsed = 0.0;
    try {
        elapsed = clock_->UTCNow().SecondsSince(data.InfiniteLivesTimerStartTime.Value());
    } catch (const std::out_of_range&) {
        // An unreadable start time: no period is running.
        korvel::Commons::Utility::Debug::DebugWrapper::LogWarning(
            "[PlayerLivesSystem] the saved infinite-lives start time is unreadable; no infinite "
            "period is resumed");
        return;
    }
    // Whole seconds only: a length of 1800 with 600.4 elapsed leaves 1199, and less than one
    // second left counts as ended.
    const double left = std::trunc(static_cast<double>(data.InfiniteLivesDuration) - elapsed);
    if (left <= 0.0) {
        return;
    }
    SetActive(true);
    // Capped at the largest int, since converting a bigger double would be undefined.
    Run(static_cast<int>(std::min(left, 2147483647.0)));
}

void InfiniteLivesModeController::StartInfiniteLives(int duration) {
    const float running =
        timerId_.empty() ? -1.0f : timers_->GetRemainingTimeOfPersistentTimer(timerId_);
    // A negative reading means no countdown, so nothing is carried over. Otherwise fractions are
    // dropped: 90.7 seconds left plus a grant of 600 gives 690.
    const long long left = running > 0.0f ? static_cast<long long>(running) : 0;
    const int total = static_cast<int>(std::clamp<long long>(duration + left, 0, 2147483647));
    auto& data = persistence_.Data();
    // The start moves to now, which is why the length saved with it must already include the
    // carried-over time.
    data.InfiniteLivesTimerStartTime = SerializableDateTime(clock_->UTCNow());
    data.InfiniteLivesDuration = total;
    persistence_.Save();
    SetActive(true);
    Run(total);
}

float InfiniteLivesModeController::RemainingTime() const {
    return timerId_.empty() ? -1.0f : timers_->GetRemainingTimeOfPersistentTimer(timerId_);
}

void InfiniteLivesModeController::Run(int seconds) {
    // Captured in place of this, so a callback that fires after the controller is destroyed finds
    // nothing to lock and does nothing.
    std::weak_ptr<InfiniteLivesModeController*> self = self_;
    timerId_ = timers_->RegisterPersistentTimer(
        settings_.timerId, static_cast<float>(seconds),
        [self](const std::string&) {
            if (auto controller = self.lock()) {
                (*controller)->SetActive(false);
            }
        },
        nullptr,
        [self](const std::string&, float wholeSeconds) {
            auto controller = self.lock();
            if (!controller) {
                return;
            }
            const int whole = static_cast<int>(wholeSeconds);
            (*controller)->listeners_.ForEach([whole](ILifeTimerListener& listener) {
                listener.OnInfiniteLivesTimeUpdated(whole);
            });
        },
        true, true);
    // Tells the views the starting value at once instead of leaving them to wait for the timer's
    // first report.
    listeners_.ForEach(
        [seconds](ILifeTimerListener& listener) { listener.OnInfiniteLivesTimeUpdated(seconds); });
}

void InfiniteLivesModeController::SetActive(bool active) {
    // Set before the listeners are told, so one that queries the mode sees the new state.
    // Extending a running period notifies them again with true.
    infiniteModeActive_ = active;
    listeners_.ForEach(
        [active](ILifeTimerListener& listener) { listener.OnInfiniteLivesStateUpdated(active); });
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
