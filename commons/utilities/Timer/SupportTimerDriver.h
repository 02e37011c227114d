// The scene object that hosts the timer driver: it creates the driver when
// it wakes, steps it each frame with the engine's time, saves its
// persistent countdowns when switched off, and ends it with the object.
#pragma once

#include <memory>

#include "commons/utilities/Timer/SupportTimerUtility.h"
#include "engine/core/Component.h"
#include "engine/services/IDeviceClock.h"

namespace korvel::Commons::Utility::Timer {

class SupportTimerDriver final : public engine::Component {
public:
    SupportTimerDriver(std::shared_ptr<const engine::IDeviceClock> clock, int tickPeriod = 1)
        : clock_(std::move(clock)), tickPeriod_(tickPeriod) {}

    SupportTimerUtility* Driver() const { return driver_.get(); }

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { driver_.reset(); }

private:
    std::shared_ptr<const engine::IDeviceClock> clock_;
    int tickPeriod_;
    std::unique_ptr<SupportTimerUtility> driver_;
};

}  // namespace korvel::Commons::Utility::Timer
