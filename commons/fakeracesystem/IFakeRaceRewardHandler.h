// Gives the player the rewards of a finishing place.
#pragma once

#include "commons/fakeracesystem/FakeRaceRewardDatum.h"

namespace korvel::Commons::FakeRaceSystem {

class IFakeRaceRewardHandler {
public:
    virtual ~IFakeRaceRewardHandler() = default;
    virtual void ReceiveReward(const FakeRaceRewardDatum& rewardDatum) = 0;
};

}  // namespace korvel::Commons::FakeRaceSystem
