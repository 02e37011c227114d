// The activity tracker as the level flow holds it.
#pragma once

namespace korvel::Commons::ActivityTrackerSystem {

class IActivityTrackerSystem {
public:
    virtual ~IActivityTrackerSystem() = default;
};

}  // namespace korvel::Commons::ActivityTrackerSystem
