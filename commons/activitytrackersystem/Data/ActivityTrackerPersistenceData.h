// The saved activity facts: distinct start days, and the current (or last) session's start
// and last sign of life with whether it has been reported.
#pragma once

#include "commons/activitytrackersystem/Data/SerializableDateTime.h"

namespace korvel::Commons::ActivityTrackerSystem::Data {

struct ActivityTrackerPersistenceData {
    static constexpr const char* TypeName =
        "korvel.Commons.ActivityTracker.Data.ActivityTrackerPersistenceData";

    int totalUniqueLoginDays = 0;
    SerializableDateTime lastLoginDateTime;
    SerializableDateTime sessionStartTime;
    SerializableDateTime sessionEndTime;
    bool previousSessionTimeSent = true;

    friend bool operator==(const ActivityTrackerPersistenceData&,
                           const ActivityTrackerPersistenceData&) = default;

    template <class V>
    void Fields(V& v) {
        v("totalUniqueLoginDays", totalUniqueLoginDays);
        v("lastLoginDateTime", lastLoginDateTime);
        v("sessionStartTime", sessionStartTime);
        v("sessionEndTime", sessionEndTime);
        v("previousSessionTimeSent", previousSessionTimeSent);
    }
};

}  // namespace korvel::Commons::ActivityTrackerSystem::Data
