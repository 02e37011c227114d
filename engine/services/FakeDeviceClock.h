// A device clock that tests set and advance by hand; the local zone is a
// fixed offset from UTC.
#pragma once

#include "engine/services/IDeviceClock.h"

namespace engine {

class FakeDeviceClock final : public IDeviceClock {
public:
    explicit FakeDeviceClock(DateTime utcNow, double localOffsetHours = 0.0)
        : utcNow_(utcNow.WithKind(DateTimeKind::Utc)), localOffsetHours_(localOffsetHours) {}
    FakeDeviceClock(const FakeDeviceClock&) = delete;
    FakeDeviceClock& operator=(const FakeDeviceClock&) = delete;

    DateTime UtcNow() const override { return utcNow_; }
    DateTime ToLocal(const DateTime& utc) const override {
        return utc.AddSeconds(localOffsetHours_ * 3600.0).WithKind(DateTimeKind::Local);
    }
    double SteadySeconds() const override { return steady_; }

    // Moves both the wall clock and the steady clock forward.
    void Advance(double seconds) {
        utcNow_ = utcNow_.AddSeconds(seconds);
        steady_ += seconds;
    }
    // Changes only the wall clock, as a user adjusting the device time would.
    void SetUtcNow(DateTime utcNow) { utcNow_ = utcNow.WithKind(DateTimeKind::Utc); }

private:
    DateTime utcNow_;
    double localOffsetHours_;
    double steady_ = 1000.0;
};

}  // namespace engine
