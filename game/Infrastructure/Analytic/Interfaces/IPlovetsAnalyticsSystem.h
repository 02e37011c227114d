// What the analytics sub-trackers read of the game's tracker.
#pragma once

namespace korvel::Plovets::Infrastructure::Analytic::Interfaces {

class IPlovetsAnalyticsSystem {
public:
    virtual ~IPlovetsAnalyticsSystem() = default;
    // The current level index plus 1.
    [[nodiscard]] virtual int LevelNumber() const = 0;
};

}  // namespace korvel::Plovets::Infrastructure::Analytic::Interfaces
