// What the activity tracker reads of its settings.
#pragma once

namespace korvel::Commons::ActivityTrackerSystem {

class IActivityTrackerSystemParameters {
public:
    virtual ~IActivityTrackerSystemParameters() = default;
    // Seconds between two refreshes of the saved session end.
    [[nodiscard]] virtual float SessionTrackingInterval() const = 0;
    [[nodiscard]] virtual bool TrackSessionTime() const = 0;
};

}  // namespace korvel::Commons::ActivityTrackerSystem
