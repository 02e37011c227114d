// Ticking, registration and level hooks of the scene timer driver.
#include "commons/utilities/Timer/SupportTimerUtility.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "commons/timersystem/WholeSeconds.h"
#include "commons/utilities/KVUtility.h"

namespace korvel::Commons::Utility::Timer {

// Keeps three lists of countdowns and steps them on Update: the scaled list by scaled frame time,
// the real-time and persistent lists by the change in real time. Tick lowers the times, reports
// progress and whole seconds, removes what has ended or been cancelled, and then runs the end
// callbacks. The level hooks set flags that hold back level countdowns and the run clock. One
// driver may exist at a time, recorded in a slot; the lock guards that slot, not the lists.
std::mutex& SupportTimerUtility::SyncLock() {
    static std::mutex lock;
    return lock;
}

// Returns a reference so that the constructor and destructor can assign the slot; callers hold
// SyncLock while they use it.
SupportTimerUtility*& SupportTimerUtility::InstanceSlot() {
    static SupportTimerUtility* instance = nullptr;
    return instance;
}

SupportTimerUtility::SupportTimerUtility(std::shared_ptr<const engine::IDeviceClock> clock,
                                         double realTimeSinceStartup, int tickPeriod)
    : clock_(std::move(clock)), tickPeriod_(tickPeriod), realTime_(realTimeSinceStartup) {
    if (!clock_) {
        throw std::invalid_argument("[SupportTimerUtility] needs the device clock");
    }
    // Tick takes the frame count modulo this value, so zero must not get through.
    if (tickPeriod_ < 1) {
        throw std::invalid_argument("[SupportTimerUtility] tickPeriod must be at least 1, was " +
                                    std::to_string(tickPeriod_));
    }
    std::lock_guard lock(SyncLock());
    // Throwing here leaves the first driver in the slot, since the destructor does not run for an
    // object whose constructor failed.
    if (InstanceSlot() != nullptr) {
        throw std::logic_error("[SupportTimerUtility] A second timer driver was created");
    }
    InstanceSlot() = this;
}

SupportTimerUtility::~SupportTimerUtility() {
    std::lock_guard lock(SyncLock());
    if (InstanceSlot() == this) {
        InstanceSlot() = nullptr;
    }
}

// The pointer is not owning and the lock ends with the call, so it is good only while the driver
// lives.
SupportTimerUtility* SupportTimerUtility::Instance() {
    std::lock_guard lock(SyncLock());
    return InstanceSlot();
}

std::string SupportTimerUtility::NewId() const {
    return KVUtility::GenerateId(*clock_);
}

void SupportTimerUtility::CheckDuration(float duration,
                                        const CountdownTimer::ProgressCallback& progress) {
    // NaN is refused because it never compares as <= 0, so the countdown would not end. Progress
    // divides by the duration, hence the stricter test with a callback; without one, a duration of
    // 0 is accepted and ends on the next tick.
    if (std::isnan(duration) || (progress && !(duration > 0.0f))) {
        throw std::invalid_argument(
            "[SupportTimerUtility] A countdown with a progress callback needs a positive "
            "duration");
    }
}

std::string SupportTimerUtility::RegisterTimer(float duration, CountdownScope scope,
                                               CountdownTimer::EndCallback callback,
                                               CountdownTimer::ProgressCallback percentCallback) {
    // Checked before anything is created, so a refused duration leaves the list as it was.
    CheckDuration(duration, percentCallback);
    auto timer = std::make_shared<CountdownTimer>(NewId(), duration, scope, false,
                                                  std::move(callback), std::move(percentCallback));
    scaledTimers_.push_back(timer);
    return timer->Id;
}

std::string SupportTimerUtility::RegisterScaleIndependentTimer(
    float duration, CountdownScope scope, CountdownTimer::EndCallback callback,
    CountdownTimer::ProgressCallback percentCallback) {
    CheckDuration(duration, percentCallback);
    auto timer = std::make_shared<CountdownTimer>(NewId(), duration, scope, false,
                                                  std::move(callback), std::move(percentCallback));
    // This list is stepped by real time, so it runs on even when the scaled frame time is 0.
    realTimers_.push_back(timer);
    return timer->Id;
}

// Takes the timer as it is, which must not be null. One that has ended needs Reset first, as an
// obsolete entry is dropped without a callback, and one registered twice is stepped twice per
// update.
std::string SupportTimerUtility::RegisterTimer(const std::shared_ptr<CountdownTimer>& timer) {
    CheckDuration(timer->Duration, timer->PercentCallback);
    scaledTimers_.push_back(timer);
    return timer->Id;
}

std::string SupportTimerUtility::RegisterPersistentTimer(
    const std::shared_ptr<PersistentTimer>& timer, bool restore) {
    if (!timer) {
        return {};
    }
    CheckDuration(timer->Duration, timer->PercentCallback);
    // Lets a timer that ended or was cancelled run again; Remaining is not refilled here.
    timer->Obsolete = false;
    timer->SetConditions(restore, *clock_);
    persistentTimers_.push_back(timer);
    return timer->Id;
}

// Compares pointers in the scaled list alone. A cancelled timer still counts until the next tick
// removes it.
bool SupportTimerUtility::IsScheduled(const std::shared_ptr<CountdownTimer>& timer) const {
    return std::find(scaledTimers_.begin(), scaledTimers_.end(), timer) != scaledTimers_.end();
}

// Only marks the timer, because a callback may call this while Tick is walking the list; Tick
// erases it later. An unknown id changes nothing.
void SupportTimerUtility::CancelTimer(const std::string& id) {
    for (auto* list : {&scaledTimers_, &realTimers_, &persistentTimers_}) {
        auto found = std::find_if(list->begin(), list->end(),
                                  [&id](const auto& timer) { return timer->Id == id; });
        if (found != list->end()) {
            (*found)->Obsolete = true;
        }
    }
}

void SupportTimerUtility::Update(const TimerSystem::FrameTime& time) {
    scaledDeltaTime_ = time.ScaledDeltaTime;
    // Subtracts as doubles before narrowing: near 100000 seconds, floats are about 0.008 apart,
    // too coarse for frame times.
    realDeltaTime_ = static_cast<float>(time.RealTimeSinceStartup - realTime_);
    realTime_ = time.RealTimeSinceStartup;
    if (!scaledTimers_.empty()) {
        Tick(scaledTimers_, scaledDeltaTime_, time.FrameCount);
    }
    if (!realTimers_.empty()) {
        Tick(realTimers_, realDeltaTime_, time.FrameCount);
    }
    if (!persistentTimers_.empty()) {
        Tick(persistentTimers_, realDeltaTime_, time.FrameCount);
    }
    // Comes after the countdowns, so a callback that finishes the level keeps this frame out of
    // runDuration_.
    if (levelOn_) {
        runDuration_ += scaledDeltaTime_;
    }
    sessionDuration_ += scaledDeltaTime_;
    betweenSaveDuration_ += scaledDeltaTime_;
}

void SupportTimerUtility::Tick(List& list, float dt, int frameCount) {
    List ended;
    // Walks backwards by index because a callback may register a timer: the new one lands at the
    // end, is not visited in this tick, and no iterator is invalidated.
    for (std::size_t i = list.size(); i-- > 0;) {
        // A copy of the shared pointer, so the timer stays alive while its callbacks run.
        const auto timer = list[i];
        if (timer->Obsolete || (timer->Scope == CountdownScope::Level && levelPaused_)) {
            continue;
        }
        timer->Remaining -= dt;
        // Progress is sent on every tickPeriod_-th frame and also on the last step, so the end is
        // reported whatever the frame number.
        if (timer->PercentCallback && (timer->Remaining <= 0.0f || frameCount % tickPeriod_ == 0)) {
            // The last step usually overshoots: with Duration 2 and Remaining -0.1, 2.1 is cut to
            // 2 and the fraction is exactly 1.
            const float done =
                std::clamp(timer->Duration - timer->Remaining, 0.0f, timer->Duration);
            timer->PercentCallback(timer->Id, done / timer->Duration);
        }
        if (auto* persistent = dynamic_cast<PersistentTimer*>(timer.get());
            persistent != nullptr && persistent->SecondCallback) {
            const int whole = std::max(0, TimerSystem::WholeSeconds::Floor(timer->Remaining));
            // Reports changes only, and a long step reports once: going from 5 to 2 makes a single
            // call with 2.
            if (whole != persistent->RemainingWholeSecs) {
                persistent->RemainingWholeSecs = whole;
                persistent->SecondCallback(timer->Id, static_cast<float>(whole));
            }
        }
        if (timer->Remaining <= 0.0f) {
            timer->Obsolete = true;
            ended.push_back(timer);
        }
    }
    // Erasing comes before the end callbacks, so a callback can reset and register its own timer
    // again without this pass removing it.
    std::erase_if(list, [](const auto& timer) { return timer->Obsolete; });
    // Filled by the backward walk, so timers ending in the same tick call back in reverse order of
    // the list.
    for (const auto& timer : ended) {
        if (timer->Callback) {
            timer->Callback(timer->Id);
        }
    }
}

// Stamps and saves the persistent countdowns but leaves them registered.
void SupportTimerUtility::OnDisable() {
    for (const auto& timer : persistentTimers_) {
        if (auto* persistent = dynamic_cast<PersistentTimer*>(timer.get())) {
            persistent->Save(*clock_);
        }
    }
}

void SupportTimerUtility::OnLevelStarted() {
    runDuration_ = 0.0f;
    levelOn_ = true;
}

// Unlike a start, this keeps the run time gathered so far.
void SupportTimerUtility::OnLevelRestarted() {
    levelOn_ = true;
}

// The first flag holds back level countdowns in all three lists, the second stops the run clock.
void SupportTimerUtility::OnLevelPaused(bool paused, bool) {
    levelPaused_ = paused;
    levelOn_ = !paused;
}

// Level countdowns are erased at once, without their end callbacks. Persistent ones stay
// registered, and clearing the pause lets those of level scope run on.
void SupportTimerUtility::OnLevelFinished(bool) {
    levelPaused_ = false;
    levelOn_ = false;
    for (auto* list : {&scaledTimers_, &realTimers_}) {
        std::erase_if(*list,
                      [](const auto& timer) { return timer->Scope == CountdownScope::Level; });
    }
}

}  // namespace korvel::Commons::Utility::Timer
