// The haptic queue: requests play on the device at once when the last play
// is far enough back, else wait in order; each frame plays at most one
// waiting request, never closer than the least spacing, and drops those
// that waited too long. Nothing is asked of the device, nor queued, while
// the player's haptic switch is off.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "commons/SystemParameters/ISystemParameters.h"
#include "engine/services/IHapticService.h"
#include "game/Infrastructure/Haptics/HapticFeedbackType.h"
#include "game/Infrastructure/Haptics/HapticSystemParameters.h"
#include "game/Infrastructure/Settings/ISettingsHolder.h"

namespace korvel::Plovets::Infrastructure {

class HapticSystem {
public:
    struct HapticContainer {
        HapticFeedbackType type = HapticFeedbackType::None;
        float time = 0.0f;  // game time of the request
    };
    using Clock = std::function<float()>;

    // A record other than HapticSystemParameters throws std::invalid_argument;
    // null keeps the code defaults. device: where feedback plays; clock: game
    // time (default: the engine's).
    static std::shared_ptr<HapticSystem> Create(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
        std::shared_ptr<const ISettingsHolder> settingsHolder,
        std::shared_ptr<engine::IHapticService> device, Clock clock = {});
    HapticSystem() = default;
    virtual ~HapticSystem() = default;
    HapticSystem(const HapticSystem&) = delete;
    HapticSystem& operator=(const HapticSystem&) = delete;

    [[nodiscard]] bool HapticsActive() const;
    // The one entry through which the game asks for a haptic.
    virtual void Trigger(HapticFeedbackType type);
    // Once a frame.
    void UpdateFrame();
    void Kill() { queuedTriggers_.clear(); }

    [[nodiscard]] std::size_t QueuedCount() const { return queuedTriggers_.size(); }

private:
    void PlayNow(HapticFeedbackType type, float now);

    HapticSystemParameters parameters_;
    std::deque<HapticContainer> queuedTriggers_;
    float mostRecentTrigger_ = 0.0f;
    bool isInitialized_ = false;
    std::shared_ptr<const ISettingsHolder> settingsHolder_;
    std::shared_ptr<engine::IHapticService> device_;
    Clock clock_;
};

}  // namespace korvel::Plovets::Infrastructure
