// A clock that follows the run's frames only.
#include "engine/platform/headless/HeadlessDeviceClock.h"

namespace engine {

// Adds the seconds returned by one stored function to a fixed date and a fixed steady base,
// calling it afresh for each reading, so both clocks advance in step; ToLocal changes the kind and
// applies no offset.
DateTime HeadlessDeviceClock::StartUtc() {
    return DateTime::FromParts(2026, 1, 1, 0, 0, 0, DateTimeKind::Utc);
}

HeadlessDeviceClock::HeadlessDeviceClock(std::function<double()> elapsedSeconds)
    : elapsedSeconds_(std::move(elapsedSeconds)) {}

DateTime HeadlessDeviceClock::UtcNow() const {
    return StartUtc().AddSeconds(elapsedSeconds_());
}

DateTime HeadlessDeviceClock::ToLocal(const DateTime& utc) const {
    return utc.WithKind(DateTimeKind::Local);
}

double HeadlessDeviceClock::SteadySeconds() const {
    return kStartSteadySeconds + elapsedSeconds_();
}

}  // namespace engine
