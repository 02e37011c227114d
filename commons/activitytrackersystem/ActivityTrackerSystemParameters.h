// Settings record of the activity tracker: whether session start and end are kept, and how
// often the end is refreshed.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/activitytrackersystem/IActivityTrackerSystemParameters.h"

namespace korvel::Commons::ActivityTrackerSystem {

class ActivityTrackerSystemParameters final : public korvel::Commons::ISystemParameters,
                                              public IActivityTrackerSystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.ActivityTrackerSystem.ActivityTrackerSystemParameters";

    bool trackSessionTime = false;
    float sessionTrackingInterval = 3.0f;

    [[nodiscard]] float SessionTrackingInterval() const override {
        return sessionTrackingInterval;
    }
    [[nodiscard]] bool TrackSessionTime() const override { return trackSessionTime; }

    template <class V>
    void Fields(V& v) {
        v("trackSessionTime", trackSessionTime);
        v("sessionTrackingInterval", sessionTrackingInterval);
    }
};

}  // namespace korvel::Commons::ActivityTrackerSystem
