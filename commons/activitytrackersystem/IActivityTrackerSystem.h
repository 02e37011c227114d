// The activity tracker as the level flow and the analytics hold it.
#pragma once

#include <memory>

#include "commons/activitytrackersystem/IActivityTrackerAnalytics.h"
#include "commons/support/IRealTimeProvider.h"

namespace korvel::Commons::ActivityTrackerSystem {

class IActivityTrackerSystem {
public:
    virtual ~IActivityTrackerSystem() = default;
    // Once, at service set-up: the trusted clock and the session report's receiver (may be
    // null). Reads the record, counts the day and starts the session.
    virtual void SetHelperSystems(std::shared_ptr<const Support::IRealTimeProvider> realTimeProvider,
                                  std::shared_ptr<IActivityTrackerAnalytics> analytics) = 0;
    // Distinct UTC days with a start; only after SetHelperSystems.
    [[nodiscard]] virtual int TotalUniqueLoginDays() const = 0;
    // Seconds of the running stage and level, rounded half to even.
    [[nodiscard]] virtual int StageDuration() const = 0;
    [[nodiscard]] virtual int LevelDuration() const = 0;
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
