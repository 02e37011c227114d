// Where the lives system reports running out of lives and full refills.
#pragma once

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class ILivesSystemAnalytics {
public:
    virtual ~ILivesSystemAnalytics() = default;
    virtual void RunOutOfLives() = 0;
    virtual void RefillAllLives() = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
