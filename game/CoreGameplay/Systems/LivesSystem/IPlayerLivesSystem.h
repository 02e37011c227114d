// The player's lives as the level flow, the game flow and the monetization
// and meta areas hold them.
#pragma once

#include "game/CoreGameplay/LevelResultParameters.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class IPlayerLivesSystem {
public:
    virtual ~IPlayerLivesSystem() = default;
    // Whether a level may start now.
    virtual bool CanStartLevel() const = 0;
    // The level flow's moments: a level started, has a result, was left.
    virtual void LevelStarted() = 0;
    virtual void LevelResulting(const LevelResultParameters& result) = 0;
    virtual void LevelDestroyed() = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
