// Whether the player is in a level, playing a stage, and active or idle: idle after
// playerIdleThreshold seconds of game time without input, checked every 2 s.
#pragma once

#include <functional>

namespace korvel::Plovets::Monetization {

class PlayerStateController {
public:
    enum class PlayerActiveState { Idle = 0, Active = 1 };
    static constexpr float STATE_UPDATE_INTERVAL = 2.0f;

    PlayerStateController(int playerIdleThreshold, std::function<float()> now)
        : playerIdleThreshold_(playerIdleThreshold), now_(std::move(now)) {}

    void Enter(bool inLevel) {
        lastInputTime = Now();
        timeElapsedSinceLastStateUpdate = 0.0f;
        ActiveState = PlayerActiveState::Active;
        InLevel = inLevel;
    }
    // Every frame while in a level; inputHeld is true when any key, button or touch is down.
    void Update(float deltaTime, bool inputHeld) {
        if (!InLevel) {
            return;
        }
        if (inputHeld) {
            lastInputTime = Now();
            ActiveState = PlayerActiveState::Active;
        }
        timeElapsedSinceLastStateUpdate += deltaTime;
        if (timeElapsedSinceLastStateUpdate >= STATE_UPDATE_INTERVAL) {
            timeElapsedSinceLastStateUpdate = 0.0f;
            ActiveState = Now() - lastInputTime > static_cast<float>(playerIdleThreshold_)
                              ? PlayerActiveState::Idle
                              : PlayerActiveState::Active;
        }
    }

    float timeElapsedSinceLastStateUpdate = 2.0f;
    float lastInputTime = 0.0f;
    bool PlayingLevel = false;
    bool InLevel = false;
    PlayerActiveState ActiveState = PlayerActiveState::Active;

private:
    [[nodiscard]] float Now() const { return now_ ? now_() : 0.0f; }
    int playerIdleThreshold_;
    std::function<float()> now_;
};

}  // namespace korvel::Plovets::Monetization
