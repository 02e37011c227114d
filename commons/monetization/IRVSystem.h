// Rewarded videos as the other areas ask for them.
#pragma once

#include <functional>

#include "commons/monetization/RVType.h"

namespace korvel::Commons::Monetization {

class IRVSystem {
public:
    virtual ~IRVSystem() = default;
    // Shows a video for the purpose; later answers true exactly when the reward was earned.
    virtual void WatchRewardedVideo(RVType rvType, std::function<void(bool)> onDone) = 0;
};

}  // namespace korvel::Commons::Monetization
