// The level and phase reports the level flow sends to the game's analytics.
#pragma once

#include "game/CoreGameplay/LevelResultParameters.h"
#include "game/CoreGameplay/LevelSystems/Grid/BlockRemoveType.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class ICoreAnalytics {
public:
    virtual ~ICoreAnalytics() = default;
    virtual void StageStarted(int stageNumber) = 0;
    virtual void StageCompleted(int stageNumber) = 0;
    virtual void LevelStarted() = 0;
    virtual void LevelQuit() = 0;
    virtual void LevelResulted(const LevelResultParameters& result) = 0;
    virtual void ExtraTimeUsed() = 0;
    virtual void StageRestarted() = 0;
    virtual void BlockRemovedFromGrid(LevelSystems::Grid::BlockRemoveType type) = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
