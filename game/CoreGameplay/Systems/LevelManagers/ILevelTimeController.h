// What the extra-time offer shown at the end of a level's time may do with the level clock.
#pragma once

#include <functional>

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class ILevelTimeController {
public:
    virtual ~ILevelTimeController() = default;
    virtual void WatchRewardedVideo() = 0;
    // onDone hears whether the coins were there and the time was bought.
    virtual void PurchaseTime(std::function<void(bool)> onDone) = 0;
    // The player gives up: the level fails.
    virtual void RejectExtraTimeOffer() = 0;
    virtual bool CanWatchRVToGetExtraTime() const = 0;
    virtual bool CanPurchaseExtraTime() const = 0;
    virtual int ExtraTimePrice() const = 0;
    virtual int ExtraTimeDuration() const = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
