// The race as its UI and the game's providers see it.
#pragma once

#include <memory>

#include "commons/fakeracesystem/FakeRaceUIData.h"
#include "commons/fakeracesystem/RaceState.h"

namespace korvel::Commons::FakeRaceSystem {

// Pure virtual face of the race: results and commands go in, and state and UI data are read back
// through const getters. The controller is only forward-declared, as its own header does with this
// class, so neither header includes the other.
class IFakeRaceUIController;

class IFakeRaceSystem {
public:
    virtual ~IFakeRaceSystem() = default;
    virtual void SetUIController(std::shared_ptr<IFakeRaceUIController> uiController) = 0;
    virtual void IncrementPlayerProgress() = 0;
    virtual void PlayerFailed() = 0;
    [[nodiscard]] virtual bool StartNewRaceCommand() = 0;
    virtual RaceState GetRaceState() const = 0;
    virtual void FinalizeRace() = 0;
    virtual FakeRaceUIData GetUIData() const = 0;
};

}  // namespace korvel::Commons::FakeRaceSystem
