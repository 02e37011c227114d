// The older countdown driver used by the service libraries: game-time and
// real-time countdowns with a scope, stepped once per frame by its owner.
// The one live driver is reachable through Instance while it exists.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "commons/timersystem/FrameTime.h"
#include "commons/utilities/Timer/CountdownTimer.h"
#include "commons/utilities/Timer/PersistentTimer.h"
#include "engine/services/IDeviceClock.h"

namespace korvel::Commons::Utility::Timer {

class SupportTimerUtility {
public:
    // Registers itself as the instance; tickPeriod must be at least 1.
    SupportTimerUtility(std::shared_ptr<const engine::IDeviceClock> clock,
                        double realTimeSinceStartup, int tickPeriod = 1);
    ~SupportTimerUtility();
    SupportTimerUtility(const SupportTimerUtility&) = delete;
    SupportTimerUtility& operator=(const SupportTimerUtility&) = delete;

    // The live driver, or nothing when none exists.
    static SupportTimerUtility* Instance();

    void Update(const TimerSystem::FrameTime& time);
    // Saves every persistent countdown, as when the driver is switched off.
    void OnDisable();

    std::string RegisterTimer(float duration, CountdownScope scope,
                              CountdownTimer::EndCallback callback,
                              CountdownTimer::ProgressCallback percentCallback = nullptr);
    std::string RegisterScaleIndependentTimer(
        float duration, CountdownScope scope, CountdownTimer::EndCallback callback,
        CountdownTimer::ProgressCallback percentCallback = nullptr);
    std::string RegisterTimer(const std::shared_ptr<CountdownTimer>& timer);
    // The empty text when no timer is given.
    std::string RegisterPersistentTimer(const std::shared_ptr<PersistentTimer>& timer,
                                        bool restore);
    void CancelTimer(const std::string& id);
    void CancelTimer(CountdownTimer& timer) { timer.Obsolete = true; }
    bool IsScheduled(const std::shared_ptr<CountdownTimer>& timer) const;

    void OnLevelStarted();
    void OnLevelRestarted();
    void OnLevelFinished(bool win);
    void OnLevelPaused(bool paused, bool tutorial);

    float RunDuration() const { return runDuration_; }
    float SessionDuration() const { return sessionDuration_; }
    float BetweenSaveDuration() const { return betweenSaveDuration_; }
    void SetBetweenSaveDuration(float value) { betweenSaveDuration_ = value; }

    std::string NewId() const;

private:
    using List = std::vector<std::shared_ptr<CountdownTimer>>;
    void Tick(List& list, float dt, int frameCount);
    static void CheckDuration(float duration, const CountdownTimer::ProgressCallback& progress);

    static std::mutex& SyncLock();
    static SupportTimerUtility*& InstanceSlot();

    std::shared_ptr<const engine::IDeviceClock> clock_;
    int tickPeriod_;
    float scaledDeltaTime_ = 0.0f;
    float realDeltaTime_ = 0.0f;
    double realTime_;
    bool levelPaused_ = false;
    bool levelOn_ = false;
    List scaledTimers_;
    List realTimers_;
    List persistentTimers_;
    float runDuration_ = 0.0f;
    float sessionDuration_ = 0.0f;
    float betweenSaveDuration_ = 0.0f;
};

}  // namespace korvel::Commons::Utility::Timer
