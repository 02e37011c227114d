// The level screen's frost visuals while a freeze-time booster holds the clock.
#pragma once

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class IFreezeTimeBoosterIndicatorUI {
public:
    virtual ~IFreezeTimeBoosterIndicatorUI() = default;
    // At activation and every frame while frozen.
    virtual void FreezeRemainingTimeUpdated(float remainingTime, float totalTime) = 0;
    virtual void FreezeTimeStatusChanged(bool active) = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
