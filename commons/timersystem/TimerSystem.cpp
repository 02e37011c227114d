// The timer service's per-frame passes and registrations.
#include "commons/timersystem/TimerSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "commons/Exceptions/ArgumentException.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/core/Guid.h"

namespace korvel::Commons::TimerSystem {

using Utility::Debug::DebugWrapper;

namespace {

// Keeps countdowns in three lists and moves them forward once per Update, by scaled or by unscaled
// frame time. Registration checks the duration, then appends; a pass subtracts the frame's time,
// reports progress and marks finished timers as Obsolete. Cancelling sets the same mark, and a
// list loses its entries only in its own pass, after the walk. End callbacks run last, once the
// list is tidy, so they may register new countdowns. Persistent countdowns also have a record in
// persistenceProvider_, saved at registration and removed when they are dropped.
void CheckTickPeriod(int tickPeriod) {
    if (tickPeriod < 1) {
        throw ArgumentOutOfRangeException(
            "[TimerSystem] TickPeriod must be at least 1, was " + std::to_string(tickPeriod),
            "TimerSystemParameters.TickPeriod");
    }
}

}  // namespace

std::unique_ptr<TimerSystem> TimerSystem::Create(
    const std::shared_ptr<ISystemParameters>& parameters,
    std::shared_ptr<ITimerSystemPersistenceProvider> persistenceProvider,
    std::shared_ptr<const engine::IDeviceClock> deviceClock, double realTimeSinceStartup) {
    auto own = std::dynamic_pointer_cast<const ITimerSystemParameters>(parameters);
    // The cast gives null both for null parameters and for settings of another type, so one check
    // covers both.
    if (!own) {
        throw ArgumentNullException("[TimerSystem] The settings are not timer settings",
                                    "parameters");
    }
    return std::make_unique<TimerSystem>(std::move(own), std::move(persistenceProvider),
                                         std::move(deviceClock), realTimeSinceStartup);
}

TimerSystem::TimerSystem(std::shared_ptr<const ITimerSystemParameters> parameters,
                         std::shared_ptr<ITimerSystemPersistenceProvider> persistenceProvider,
                         std::shared_ptr<const engine::IDeviceClock> deviceClock,
                         double realTimeSinceStartup)
    : parameters_(std::move(parameters)),
      persistenceProvider_(std::move(persistenceProvider)),
      deviceClock_(std::move(deviceClock)),
      realTime_(realTimeSinceStartup) {
    if (!parameters_ || !persistenceProvider_ || !deviceClock_) {
        throw std::invalid_argument(
            "[TimerSystem] needs its settings, a record store and the device clock");
    }
    // The tick period is checked before Initialize, so a rejected one leaves the record store
    // untouched.
    CheckTickPeriod(parameters_->TickPeriod());
    persistenceProvider_->Initialize();
}

void TimerSystem::SetRealTimeProvider(
    std::shared_ptr<const Support::IRealTimeProvider> realTimeProvider) {
    realTimeProvider_ = std::move(realTimeProvider);
}

// Zero and negative durations pass when there is no progress callback, since only the progress
// share divides by the duration.
void TimerSystem::CheckDuration(float duration, const ProgressCallback& percentCallback) {
    if (std::isnan(duration)) {
        throw std::invalid_argument("[TimerSystem] A countdown's duration is not a number");
    }
    // Progress is the elapsed share of the duration; without a duration
    // there is no share to report.
    if (percentCallback && !(duration > 0.0f)) {
        throw std::invalid_argument(
            "[TimerSystem] A countdown with a progress callback needs a positive duration, got " +
            std::to_string(duration));
    }
}

std::string TimerSystem::GetUniqueID() {
    return engine::Guid::NewGuid().ToString();
}

std::string TimerSystem::RegisterTimer(float duration, EndCallback callback,
                                       ProgressCallback percentCallback,
                                       SecondsCallback secondCallback) {
    CheckDuration(duration, percentCallback);
    return RegisterTimer(
        std::make_shared<CountdownTimer>(GetUniqueID(), duration, false, std::move(callback),
                                         std::move(percentCallback), std::move(secondCallback)));
}

std::string TimerSystem::RegisterScaleIndependentTimer(float duration, EndCallback callback,
                                                       ProgressCallback percentCallback,
                                                       SecondsCallback secondCallback) {
    CheckDuration(duration, percentCallback);
    return RegisterScaleIndependentTimer(
        std::make_shared<CountdownTimer>(GetUniqueID(), duration, false, std::move(callback),
                                         std::move(percentCallback), std::move(secondCallback)));
}

// A prepared timer can come straight from a caller, so the check is made here too, before the list
// changes.
std::string TimerSystem::RegisterTimer(std::shared_ptr<CountdownTimer> timer) {
    CheckDuration(timer->Duration, timer->PercentCallback);
    scaledTimers_.push_back(timer);
    return timer->Id;
}

std::string TimerSystem::RegisterScaleIndependentTimer(std::shared_ptr<CountdownTimer> timer) {
    CheckDuration(timer->Duration, timer->PercentCallback);
    realTimers_.push_back(timer);
    return timer->Id;
}

std::string TimerSystem::RegisterPersistentTimer(float duration, EndCallback callback,
                                                 ProgressCallback percentCallback,
                                                 SecondsCallback secondCallback,
                                                 bool updateStartTime, bool removeOnFinished) {
    return RegisterPersistentTimer(GetUniqueID(), duration, std::move(callback),
                                   std::move(percentCallback), std::move(secondCallback),
                                   updateStartTime, removeOnFinished);
}

// With UseRealTimeForPersistence on but no provider set, the device clock steps in and a log line
// tells of it. With the setting off, the provider is ignored.
engine::DateTime TimerSystem::PresentTime() const {
    if (parameters_->UseRealTimeForPersistence()) {
        if (realTimeProvider_) {
            return realTimeProvider_->UTCNow();
        }
        DebugWrapper::Log("Realtime provider is not set. Using system time.");
    }
    return deviceClock_->UtcNow();
}

// Registering an id that is already listed reuses that object: it gets the new duration and
// remaining time, while its callbacks and RemoveOnFinished stay as they were and the ones passed
// in are dropped. This also revives a finished countdown that was kept.
std::string TimerSystem::RegisterPersistentTimer(const std::string& id, float duration,
                                                 EndCallback callback,
                                                 ProgressCallback percentCallback,
                                                 SecondsCallback secondCallback,
                                                 bool updateStartTime, bool removeOnFinished) {
    const engine::DateTime now = PresentTime();
    auto existing = GetPersistentTimerWithID(id);
    // The progress callback that will really be used decides the check, hence the existing one
    // first. It runs before the record is requested, so a bad duration creates none.
    CheckDuration(duration, existing ? existing->PercentCallback : percentCallback);
    PersistentTimerRecord& record = persistenceProvider_->CreateOrGetPersistentTimerRecord(id, now);
    if (existing) {
        existing->Duration = duration;
        existing->Setup(record, now, updateStartTime);
        existing->Obsolete = false;
    } else {
        auto timer = std::make_shared<PersistentTimer>(id, duration, false, std::move(callback),
                                                       std::move(percentCallback),
                                                       std::move(secondCallback), removeOnFinished);
        timer->Setup(record, now, updateStartTime);
        persistentTimers_.push_back(std::move(timer));
    }
    // Setup may have rewritten the start time through the record reference, so saving waits until
    // it has run.
    persistenceProvider_->Save(true);
    return id;
}

void TimerSystem::Update(const FrameTime& time) {
    scaledDeltaTime_ = time.ScaledDeltaTime;
    // The subtraction is done in double and only the small difference becomes float, which keeps
    // frame times precise after a long run. The first update counts from the time given to the
    // constructor.
    realDeltaTime_ = static_cast<float>(time.RealTimeSinceStartup - realTime_);
    realTime_ = time.RealTimeSinceStartup;
    if (!scaledTimers_.empty()) {
        Advance(scaledTimers_, scaledDeltaTime_, time.FrameCount);
    }
    if (!realTimers_.empty()) {
        Advance(realTimers_, realDeltaTime_, time.FrameCount);
    }
    if (!persistentTimers_.empty()) {
        AdvancePersistent(realDeltaTime_, time.FrameCount);
    }
}

void TimerSystem::Report(CountdownTimer& timer, int frameCount) {
    if (timer.PercentCallback) {
        const int tickPeriod = parameters_->TickPeriod();
        // The period is read anew for each report, so it is checked again; zero would make the
        // modulo below a division by zero.
        CheckTickPeriod(tickPeriod);
        if (frameCount % tickPeriod == 0) {
            // Remaining may be below zero on the last pass, so the elapsed time is held within the
            // duration: of 10 s, 2.5 left gives 0.75 and -0.2 left gives 1.
            const float done = std::clamp(timer.Duration - timer.Remaining, 0.0f, timer.Duration);
            timer.PercentCallback(timer.Id, done / timer.Duration);
        }
    }
    if (timer.SecondCallback) {
        // The count is held at zero, so an overshoot to -0.1 reports 0 rather than -1. Going from
        // 4.2 to 3.9 changes it from 4 to 3 and calls back once with 3.
        const int whole = std::max(0, WholeSeconds::Floor(timer.Remaining));
        if (whole != timer.RemainingWholeSecs) {
            timer.UpdateWholeSecs(whole);
            timer.SecondCallback(timer.Id, static_cast<float>(whole));
        }
    }
}

void TimerSystem::Advance(TimerList& timers, float dt, int frameCount) {
    // From the last to the first by index: a callback may append to the
    // list, and what it appends waits for the next update.
    for (std::size_t i = timers.size(); i-- > 0;) {
        // A copy of the pointer, since a callback's append can reallocate the vector and leave a
        // reference into it dangling.
        const auto timer = timers[i];
        if (timer->IsPaused || timer->Obsolete) {
            continue;
        }
        timer->Remaining -= dt;
        Report(*timer, frameCount);
        if (timer->Remaining <= 0.0f) {
            timer->Obsolete = true;
            finished_.push_back(timer);
        }
    }
    std::erase_if(timers, [](const auto& timer) { return timer->Obsolete; });
    // Both lists share finished_, so it is emptied before any end callback runs; the clear makes
    // the state of the moved-from vector certain.
    auto ended = std::move(finished_);
    finished_.clear();
    for (const auto& timer : ended) {
        if (timer->Callback) {
            timer->Callback(timer->Id);
        }
    }
}

// Unlike Advance, this pass does not look at IsPaused, sets an ended countdown to exactly zero,
// and keeps it listed unless RemoveOnFinished is set, so its remaining time can still be asked
// for.
void TimerSystem::AdvancePersistent(float dt, int frameCount) {
    std::vector<std::shared_ptr<PersistentTimer>> ended;
    for (std::size_t i = persistentTimers_.size(); i-- > 0;) {
        const auto timer = persistentTimers_[i];
        if (timer->Obsolete) {
            continue;
        }
        timer->Remaining -= dt;
        Report(*timer, frameCount);
        if (timer->Remaining <= 0.0f) {
            timer->Remaining = 0.0f;
            timer->Obsolete = true;
            ended.push_back(timer);
        }
    }
    std::vector<std::string> removed;
    // Looks at the whole list, not just at ended, so countdowns cancelled since the last pass also
    // lose their entry and record.
    std::erase_if(persistentTimers_, [&removed](const auto& timer) {
        if (timer->Obsolete && timer->RemoveOnFinished) {
            removed.push_back(timer->Id);
            return true;
        }
        return false;
    });
    // Records go before the end callbacks, so a callback that registers the same id again does not
    // have its new record deleted.
    for (const auto& id : removed) {
        persistenceProvider_->TryToRemovePersistentTimerRecord(id);
    }
    for (const auto& timer : ended) {
        if (timer->Callback) {
            timer->Callback(timer->Id);
        }
    }
}

CountdownTimer* TimerSystem::FindFirst(const TimerList& timers, const std::string& id) {
    auto found = std::find_if(timers.begin(), timers.end(),
                              [&id](const auto& timer) { return timer->Id == id; });
    return found == timers.end() ? nullptr : found->get();
}

std::shared_ptr<PersistentTimer> TimerSystem::GetPersistentTimerWithID(
    const std::string& id) const {
    auto found = std::find_if(persistentTimers_.begin(), persistentTimers_.end(),
                              [&id](const auto& timer) { return timer->Id == id; });
    return found == persistentTimers_.end() ? nullptr : *found;
}

// An unknown id gives -1, whereas a finished countdown that is still listed gives 0.
float TimerSystem::GetRemainingTimeOfPersistentTimer(const std::string& timerId) const {
    auto timer = GetPersistentTimerWithID(timerId);
    return timer ? timer->Remaining : -1.0f;
}

void TimerSystem::PauseTimer(CountdownTimer& timer, bool pause) {
    timer.IsPaused = pause;
}

// The persistent list is not searched, so a countdown found only there keeps running.
void TimerSystem::PauseTimer(const std::string& timerId) {
    for (auto* list : {&scaledTimers_, &realTimers_}) {
        if (auto* timer = FindFirst(*list, timerId)) {
            PauseTimer(*timer, true);
        }
    }
}

void TimerSystem::ResumeTimer(const std::string& timerId) {
    for (auto* list : {&scaledTimers_, &realTimers_}) {
        if (auto* timer = FindFirst(*list, timerId)) {
            PauseTimer(*timer, false);
        }
    }
}

// Only marks the timer, so cancelling from a callback does not disturb a list that is being
// walked. RemoveOnFinished makes the next persistent pass drop the record too, even for a
// countdown registered to stay.
void TimerSystem::CancelTimer(CountdownTimer& timer) {
    timer.Obsolete = true;
    if (auto* persistent = dynamic_cast<PersistentTimer*>(&timer)) {
        persistent->RemoveOnFinished = true;
    }
}

void TimerSystem::CancelTimer(const std::string& timerId) {
    if (timerId.empty()) {
        return;
    }
    for (auto* list : {&scaledTimers_, &realTimers_}) {
        if (auto* timer = FindFirst(*list, timerId)) {
            CancelTimer(*timer);
        }
    }
    if (auto timer = GetPersistentTimerWithID(timerId)) {
        CancelTimer(*timer);
    }
}

}  // namespace korvel::Commons::TimerSystem
