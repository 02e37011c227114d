// Changing and reading the lives count.
#include "game/CoreGameplay/Systems/LivesSystem/LifeManager.h"

#include <algorithm>

#include "game/CoreGameplay/Systems/LivesSystem/InfiniteLivesModeController.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

// Guards the lives count held in the persistence data: changes are gated by level, clamped, saved
// and then reported, while the queries read the same record. Initialize must run first, since the
// other methods use its pointers unchecked, and the settings, persistence and infinite-lives
// objects must outlive this one.
void LifeManager::Initialize(
    const PlayerLivesSystemParameters& settings, LivesSystemPersistenceController& persistence,
    const InfiniteLivesModeController& infiniteLives,
    std::shared_ptr<const LevelManagers::ILevelIndexProvider> levelIndexProvider,
    ChangeCallback onChanged) {
    settings_ = &settings;
    persistence_ = &persistence;
    infiniteLives_ = &infiniteLives;
    levelIndexProvider_ = std::move(levelIndexProvider);
    onChanged_ = std::move(onChanged);
}

void LifeManager::AddLives(int n) {
    // The index counts from zero: with a minimum of 5, index 3 is still blocked and index 4
    // passes. If the provider is gone, the gate does not apply.
    if (const auto provider = levelIndexProvider_.lock();
        provider && provider->LevelIndex() + 1 < settings_->minLevelToActivateSystem) {
        return;
    }
    auto& data = persistence_->Data();
    const int before = data.Lives;
    // Widened so that a huge n cannot overflow before the clamp.
    const long long wanted = static_cast<long long>(before) + n;
    data.Lives = static_cast<int>(std::clamp<long long>(wanted, 0, settings_->maxLives));
    persistence_->Save();
    // With a maximum of 5, adding 3 to 4 reports 5; adding to a full count reports nothing.
    if (data.Lives != before && onChanged_) {
        onChanged_(data.Lives);
    }
}

void LifeManager::RestoreToFullHealth() {
    AddLives(settings_->maxLives);
}

bool LifeManager::IsFull() const {
    return persistence_->Data().Lives >= settings_->maxLives;
}

int LifeManager::Lives() const {
    return persistence_->Data().Lives;
}

bool LifeManager::CanStartLevel() const {
    return infiniteLives_->IsActive() || Lives() > 0;
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
