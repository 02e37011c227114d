// What the race tells its UI, and the opponents' icons it asks of it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "commons/fakeracesystem/RaceState.h"

namespace korvel::Commons::FakeRaceSystem {

class IFakeRaceSystem;

class IFakeRaceUIController {
public:
    virtual ~IFakeRaceUIController() = default;
    virtual void SetFakeRaceSystem(std::weak_ptr<IFakeRaceSystem> raceSystem) = 0;
    virtual void OnRaceRemainingTimeUpdated(std::int32_t remaining, std::int32_t duration) = 0;
    virtual void OnRaceStateUpdated(RaceState state) = 0;
    virtual void OnRaceRankingsUpdated() = 0;
    // count distinct icon indexes for the opponents.
    virtual std::vector<std::int32_t> GetUniqueIconList(std::int32_t count) = 0;
};

}  // namespace korvel::Commons::FakeRaceSystem
