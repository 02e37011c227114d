// The race's side-bar button as the race UI controller drives it.
#pragma once

#include <cstdint>
#include <functional>

#include "commons/fakeracesystem/RaceState.h"

namespace korvel::Commons::FakeRaceSystem::Ui {

class IFakeRaceButton {
public:
    virtual ~IFakeRaceButton() = default;
    virtual void Setup(std::function<void()> onButton) = 0;
    virtual void OnRaceRemainingTimeUpdated(std::int32_t remaining, std::int32_t duration) = 0;
    virtual void OnRaceStateUpdated(RaceState state) = 0;
};

}  // namespace korvel::Commons::FakeRaceSystem::Ui
