// Engine callbacks of the timer driver's host.
#include "commons/utilities/Timer/SupportTimerDriver.h"

#include "engine/core/Time.h"

namespace korvel::Commons::Utility::Timer {

// Passes the engine's callbacks on to one driver object. Awake has to come first, as the other two
// do nothing without a driver.
void SupportTimerDriver::Awake() {
    // The current real time is the baseline for the driver's first real-time step.
    driver_ = std::make_unique<SupportTimerUtility>(
        clock_, engine::Time::realtimeSinceStartupAsDouble(), tickPeriod_);
}

void SupportTimerDriver::Update() {
    if (driver_) {
        driver_->Update(TimerSystem::FrameTime::Current());
    }
}

void SupportTimerDriver::OnDisable() {
    if (driver_) {
        driver_->OnDisable();
    }
}

}  // namespace korvel::Commons::Utility::Timer
