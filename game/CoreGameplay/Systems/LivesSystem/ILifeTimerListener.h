// A view that shows the refill countdown and the infinite-lives period.
#pragma once

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class ILifeTimerListener {
public:
    virtual ~ILifeTimerListener() = default;
    virtual void OnRemainingTimeUpdatedForNextHealth(int seconds) = 0;
    virtual void OnInfiniteLivesStateUpdated(bool active) = 0;
    virtual void OnInfiniteLivesTimeUpdated(int seconds) = 0;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
