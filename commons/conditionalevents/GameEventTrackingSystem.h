// Stand-in for the conditional-event tracking: no condition is registered
// yet, so each frame's step has nothing to check.
#pragma once

namespace korvel::Commons::ConditionalEvents {

class GameEventTrackingSystem final {
public:
    GameEventTrackingSystem() = default;
    GameEventTrackingSystem(const GameEventTrackingSystem&) = delete;
    GameEventTrackingSystem& operator=(const GameEventTrackingSystem&) = delete;

    void Update(float) {}
};

}  // namespace korvel::Commons::ConditionalEvents
