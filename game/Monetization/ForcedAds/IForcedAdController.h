// The forced-ad controller as the level flow tells it of levels, stages and placements.
#pragma once

namespace korvel::Plovets::Monetization {

class IForcedAdController {
public:
    virtual ~IForcedAdController() = default;
    // A level has been set up.
    virtual void LevelCreated() = 0;
    // A stage was won; stageIndex is the number of stages won so far, levelEnded is true for
    // the last one.
    virtual void StageCompleted(int stageIndex, bool levelEnded) = 0;
    // The level is no longer being played.
    virtual void LevelEnded(bool success) = 0;
    // A stage starts, numbered from 1.
    virtual void EnteredStage(int index) = 0;
    // After every piece placement on the grid, replayed ones included.
    virtual void BlockPlaced(bool isBooster) = 0;
};

}  // namespace korvel::Plovets::Monetization
