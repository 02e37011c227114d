// The device clock of a headless run: it starts at one fixed UTC date and
// moves on only with the run's frames, so that what a run writes (timer
// stamps in the save file, log times) is the same on every run with the
// same input. The local zone is UTC.
#pragma once

#include <functional>

#include "engine/services/IDeviceClock.h"

namespace engine {

class HeadlessDeviceClock final : public IDeviceClock {
public:
    // 2026-01-01 00:00:00 UTC: the date every headless run starts at.
    static DateTime StartUtc();
    // The steady clock's reading at the start, as a phone's uptime would be.
    static constexpr double kStartSteadySeconds = 1000.0;

    // elapsedSeconds: the run's time so far (the fixed frames stepped).
    explicit HeadlessDeviceClock(std::function<double()> elapsedSeconds);
    HeadlessDeviceClock(const HeadlessDeviceClock&) = delete;
    HeadlessDeviceClock& operator=(const HeadlessDeviceClock&) = delete;

    DateTime UtcNow() const override;
    DateTime ToLocal(const DateTime& utc) const override;
    double SteadySeconds() const override;

private:
    std::function<double()> elapsedSeconds_;
};

}  // namespace engine
