// The infinite-lives period: while it runs a failed level costs no life. It is kept as a
// persistent countdown, so it goes on across restarts, and its start and length are saved.
#pragma once

#include <memory>
#include <string>

#include "commons/support/IRealTimeProvider.h"
#include "commons/timersystem/ITimerSystem.h"
#include "game/CoreGameplay/Systems/LivesSystem/InfiniteLivesSettings.h"
#include "game/CoreGameplay/Systems/LivesSystem/LifeTimerListeners.h"
#include "game/CoreGameplay/Systems/LivesSystem/LivesSystemPersistenceController.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class InfiniteLivesModeController {
public:
    // Resumes a saved period that still has time left.
    InfiniteLivesModeController(
        const InfiniteLivesSettings& settings, LivesSystemPersistenceController& persistence,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers,
        std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> clock,
        LifeTimerListeners& listeners);
    InfiniteLivesModeController(const InfiniteLivesModeController&) = delete;
    InfiniteLivesModeController& operator=(const InfiniteLivesModeController&) = delete;

    // Grants `duration` seconds on top of what is left of a running period.
    void StartInfiniteLives(int duration);
    bool IsActive() const { return infiniteModeActive_; }
    // Seconds left on the countdown; -1 when none runs.
    float RemainingTime() const;

private:
    void Run(int seconds);
    void SetActive(bool active);

    const InfiniteLivesSettings& settings_;
    LivesSystemPersistenceController& persistence_;
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timers_;
    std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> clock_;
    LifeTimerListeners& listeners_;
    bool infiniteModeActive_ = false;
    std::string timerId_;
    // The countdown's callbacks hold it weakly, so they stop when this controller is gone.
    std::shared_ptr<InfiniteLivesModeController*> self_ =
        std::make_shared<InfiniteLivesModeController*>(this);
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
