// The offer of extra time that the level screen opens when a timed level's clock runs out.
#pragma once

#include "game/CoreGameplay/Systems/LevelManagers/ILevelTimeController.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class IExtraTimeOfferView {
public:
    virtual ~IExtraTimeOfferView() = default;
    // The clock the offer's buttons act on; it outlives the view's registration.
    virtual void SetTimeController(ILevelTimeController& controller) = 0;
    // The time ran out; an offer already open stays as it is.
    virtual void TimeEnded() = 0;
    virtual void RewardedVideoWatched(bool success) = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
