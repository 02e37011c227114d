// The activity tracker as the level flow holds it.
#pragma once

namespace korvel::Commons::ActivityTrackerSystem {

class IActivityTrackerSystem {
public:
    virtual ~IActivityTrackerSystem() = default;
    // The player abandoned a running level.
    virtual void LevelQuit() = 0;
};

}  // namespace korvel::Commons::ActivityTrackerSystem
