// The timer service: runs every countdown of the game once per frame.
// Game-time countdowns follow the scaled frame time, real-time ones the
// engine's unscaled clock, and persistent ones measure their saved start
// against the device or trusted UTC clock, so they go on across restarts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/support/IRealTimeProvider.h"
#include "commons/timersystem/FrameTime.h"
#include "commons/timersystem/ITimerSystem.h"
#include "commons/timersystem/ITimerSystemParameters.h"
#include "commons/timersystem/ITimerSystemPersistenceProvider.h"
#include "commons/timersystem/PersistentTimer.h"
#include "engine/services/IDeviceClock.h"

namespace korvel::Commons::TimerSystem {

class TimerSystem final : public ITimerSystem {
public:
    // parameters must implement ITimerSystemParameters with a TickPeriod of
    // at least 1; realTimeSinceStartup is the engine's unscaled clock now.
    static std::unique_ptr<TimerSystem> Create(
        const std::shared_ptr<ISystemParameters>& parameters,
        std::shared_ptr<ITimerSystemPersistenceProvider> persistenceProvider,
        std::shared_ptr<const engine::IDeviceClock> deviceClock, double realTimeSinceStartup);
    TimerSystem(std::shared_ptr<const ITimerSystemParameters> parameters,
                std::shared_ptr<ITimerSystemPersistenceProvider> persistenceProvider,
                std::shared_ptr<const engine::IDeviceClock> deviceClock,
                double realTimeSinceStartup);
    TimerSystem(const TimerSystem&) = delete;
    TimerSystem& operator=(const TimerSystem&) = delete;

    // Once per frame.
    void Update(const FrameTime& time);
    void SetRealTimeProvider(std::shared_ptr<const Support::IRealTimeProvider> realTimeProvider);

    std::string RegisterTimer(float duration, EndCallback callback,
                              ProgressCallback percentCallback = nullptr,
                              SecondsCallback secondCallback = nullptr) override;
    std::string RegisterScaleIndependentTimer(float duration, EndCallback callback,
                                              ProgressCallback percentCallback = nullptr,
                                              SecondsCallback secondCallback = nullptr) override;
    std::string RegisterPersistentTimer(float duration, EndCallback callback,
                                        ProgressCallback percentCallback,
                                        SecondsCallback secondCallback, bool updateStartTime,
                                        bool removeOnFinished) override;
    std::string RegisterPersistentTimer(const std::string& id, float duration, EndCallback callback,
                                        ProgressCallback percentCallback,
                                        SecondsCallback secondCallback, bool updateStartTime,
                                        bool removeOnFinished) override;
    float GetRemainingTimeOfPersistentTimer(const std::string& timerId) const override;
    void PauseTimer(const std::string& timerId) override;
    void ResumeTimer(const std::string& timerId) override;
    void CancelTimer(const std::string& timerId) override;

    // Prepared countdowns, appended to the game-time or real-time list.
    std::string RegisterTimer(std::shared_ptr<CountdownTimer> timer);
    std::string RegisterScaleIndependentTimer(std::shared_ptr<CountdownTimer> timer);
    std::shared_ptr<PersistentTimer> GetPersistentTimerWithID(const std::string& id) const;
    void PauseTimer(CountdownTimer& timer, bool pause);
    void CancelTimer(CountdownTimer& timer);
    // A new random identifier in the 8-4-4-4-12 lower-case hexadecimal form.
    static std::string GetUniqueID();

private:
    using TimerList = std::vector<std::shared_ptr<CountdownTimer>>;

    void Advance(TimerList& timers, float dt, int frameCount);
    void AdvancePersistent(float dt, int frameCount);
    void Report(CountdownTimer& timer, int frameCount);
    engine::DateTime PresentTime() const;
    static void CheckDuration(float duration, const ProgressCallback& percentCallback);
    static CountdownTimer* FindFirst(const TimerList& timers, const std::string& id);

    std::shared_ptr<const ITimerSystemParameters> parameters_;
    std::shared_ptr<ITimerSystemPersistenceProvider> persistenceProvider_;
    std::shared_ptr<const engine::IDeviceClock> deviceClock_;
    std::shared_ptr<const Support::IRealTimeProvider> realTimeProvider_;
    float scaledDeltaTime_ = 0.0f;
    float realDeltaTime_ = 0.0f;
    double realTime_ = 0.0;
    TimerList scaledTimers_;
    TimerList realTimers_;
    std::vector<std::shared_ptr<PersistentTimer>> persistentTimers_;
    TimerList finished_;
};

}  // namespace korvel::Commons::TimerSystem
