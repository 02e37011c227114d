// The race panel's presenter as the race UI controller drives it.
#pragma once

#include <cstdint>
#include <memory>

#include "commons/fakeracesystem/IFakeRaceSystem.h"
#include "commons/fakeracesystem/RaceState.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class IFakeRaceView {
public:
    virtual ~IFakeRaceView() = default;
    virtual void OnRaceRemainingTimeUpdated(std::int32_t remaining, std::int32_t duration) = 0;
    virtual void OnRaceStateUpdated(RaceState state) = 0;
    virtual void SetFakeRaceSystem(std::weak_ptr<IFakeRaceSystem> raceSystem) = 0;
    virtual void Open() = 0;
    virtual void OnRaceRankingsUpdated() = 0;
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
