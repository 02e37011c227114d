// The currency tracker as the level flow holds it: told of level results, it pays the level-end
// currencies.
#pragma once

#include "game/CoreGameplay/LevelParameters.h"
#include "game/CoreGameplay/LevelResultParameters.h"

namespace korvel::Plovets::Monetization {

class ICurrencyTrackerSystem {
public:
    virtual ~ICurrencyTrackerSystem() = default;
    // While the level ends, before the standard level index is raised.
    virtual void LevelResulted(const CoreGameplay::LevelParameters& levelParameters,
                               const CoreGameplay::LevelResultParameters& resultParameters) = 0;
    // The level scene is gone.
    virtual void LevelDestroyed() = 0;
};

}  // namespace korvel::Plovets::Monetization
