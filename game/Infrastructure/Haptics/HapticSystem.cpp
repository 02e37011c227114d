// Haptic throttling.
#include "game/Infrastructure/Haptics/HapticSystem.h"

#include <stdexcept>

#include "engine/core/Time.h"

namespace korvel::Plovets::Infrastructure {

// Spaces out haptic plays using two pieces of shared state, the waiting queue and the time of the
// last play. Trigger either plays or queues, UpdateFrame releases what waits, and both go through
// PlayNow, which stamps the time they compare against. Objects must come from Create, since a
// default-constructed one ignores both calls.
std::shared_ptr<HapticSystem> HapticSystem::Create(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
    std::shared_ptr<const ISettingsHolder> settingsHolder,
    std::shared_ptr<engine::IHapticService> device, Clock clock) {
    auto system = std::make_shared<HapticSystem>();
    if (record) {
        auto parameters = std::dynamic_pointer_cast<HapticSystemParameters>(record);
        if (!parameters) {
            throw std::invalid_argument(
                "[HapticSystem] The settings record must be HapticSystemParameters");
        }
        system->parameters_ = *parameters;
    }
    system->settingsHolder_ = std::move(settingsHolder);
    system->device_ = std::move(device);
    system->clock_ = clock ? std::move(clock) : Clock([] { return engine::Time::time(); });
    system->isInitialized_ = true;
    return system;
}

bool HapticSystem::HapticsActive() const {
    return settingsHolder_ && settingsHolder_->GetSettingState(SettingType::Haptic);
}

void HapticSystem::PlayNow(HapticFeedbackType type, float now) {
    mostRecentTrigger_ = now;
    if (device_) {
        device_->Play(static_cast<int>(type));
    }
}

void HapticSystem::Trigger(HapticFeedbackType type) {
    if (!isInitialized_ || !HapticsActive()) {
        return;
    }
    const float now = clock_();
    // A newcomer goes behind anything already waiting, which keeps request order. With the default
    // 0.01 s spacing and a last play at 5.000, a request at 5.005 waits and one at 5.020 plays.
    if (!queuedTriggers_.empty() ||
        now - mostRecentTrigger_ <= parameters_.leastConsecutiveTimeToTrigger) {
        queuedTriggers_.push_back({type, now});
        return;
    }
    PlayNow(type, now);
}

void HapticSystem::UpdateFrame() {
    if (!isInitialized_) {
        return;
    }
    while (!queuedTriggers_.empty()) {
        const float now = clock_();
        if (now - mostRecentTrigger_ <= parameters_.leastConsecutiveTimeToTrigger) {
            return;
        }
        const HapticContainer next = queuedTriggers_.front();
        queuedTriggers_.pop_front();
        // Dropping a stale entry leaves the last play time alone, so the loop can try the next one
        // in the same frame.
        if (now - next.time < parameters_.greatestLatency) {
            PlayNow(next.type, now);
            return;
        }
    }
}

}  // namespace korvel::Plovets::Infrastructure
