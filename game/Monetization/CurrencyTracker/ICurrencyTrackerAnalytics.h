// Where the currency tracker reports what a won level paid, once the level scene is gone.
#pragma once

#include "game/Monetization/CurrencyTracker/LevelRewardTier.h"

namespace korvel::Plovets::Monetization {

class ICurrencyTrackerAnalytics {
public:
    virtual ~ICurrencyTrackerAnalytics() = default;
    virtual void LevelRewardCollected(int earnedCoins, bool multiplierUsed,
                                      LevelRewardTier rewardTier) = 0;
};

}  // namespace korvel::Plovets::Monetization
