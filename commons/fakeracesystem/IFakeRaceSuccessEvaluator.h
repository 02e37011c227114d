// Tells the race of the player's level results (the game: a won level is
// progress, a lost one a failure).
#pragma once

#include <memory>

#include "commons/fakeracesystem/IFakeRaceSystem.h"

namespace korvel::Commons::FakeRaceSystem {

class IFakeRaceSuccessEvaluator {
public:
    virtual ~IFakeRaceSuccessEvaluator() = default;
    virtual void Initialize(std::weak_ptr<IFakeRaceSystem> raceSystem) = 0;
};

}  // namespace korvel::Commons::FakeRaceSystem
