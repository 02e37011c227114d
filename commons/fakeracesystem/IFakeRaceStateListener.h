// A listener to the race's state and time. Declared for callers that want
// one; the race itself reports to its UI controller instead.
#pragma once

#include <cstdint>

#include "commons/fakeracesystem/RaceState.h"

namespace korvel::Commons::FakeRaceSystem {

class IFakeRaceStateListener {
public:
    virtual ~IFakeRaceStateListener() = default;
    virtual void OnRaceStateUpdated(RaceState previousState, RaceState currentState) = 0;
    virtual void OnRaceTimeUpdated(std::int32_t remainingTime, std::int32_t duration) = 0;
    virtual void OnRaceTimeEnded(std::int32_t duration) = 0;
};

}  // namespace korvel::Commons::FakeRaceSystem
