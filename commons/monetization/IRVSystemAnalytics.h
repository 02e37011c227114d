// The analytics sink of the rewarded videos.
#pragma once

#include "commons/monetization/RVType.h"

namespace korvel::Commons::Monetization {

class IRVSystemAnalytics {
public:
    virtual ~IRVSystemAnalytics() = default;
    virtual void UpdateRVType(RVType rvType) = 0;
    virtual void RVSkipped() = 0;
};

}  // namespace korvel::Commons::Monetization
