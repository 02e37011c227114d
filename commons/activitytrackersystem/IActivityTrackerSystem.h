// The activity tracker as the level flow holds it.
#pragma once

namespace korvel::Commons::ActivityTrackerSystem {

class IActivityTrackerSystem {
public:
    virtual ~IActivityTrackerSystem() = default;
    virtual void LevelStarted() = 0;
    virtual void LevelCompleted(bool success) = 0;
    // The 1-based number of the stage that starts.
    virtual void StageStarted(int stageNumber) = 0;
    // The number of stages won so far.
    virtual void StageCompleted(int stageNumber) = 0;
    // A popup or panel over the level stops the level's clock.
    virtual void PauseLevelTimer(bool pause) = 0;
    // The player abandoned a running level.
    virtual void LevelQuit() = 0;
};

}  // namespace korvel::Commons::ActivityTrackerSystem
