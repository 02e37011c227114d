// The lives count: every change of lives goes through AddLives, which keeps the count
// within 0..maxLives, saves it and reports a change to the lives system.
#pragma once

#include <functional>
#include <memory>

#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/CoreGameplay/Systems/LivesSystem/LivesSystemPersistenceController.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystemParameters.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class InfiniteLivesModeController;

class LifeManager {
public:
    using ChangeCallback = std::function<void(int lives)>;

    LifeManager() = default;
    LifeManager(const LifeManager&) = delete;
    LifeManager& operator=(const LifeManager&) = delete;

    void Initialize(const PlayerLivesSystemParameters& settings,
                    LivesSystemPersistenceController& persistence,
                    const InfiniteLivesModeController& infiniteLives,
                    std::shared_ptr<const LevelManagers::ILevelIndexProvider> levelIndexProvider,
                    ChangeCallback onChanged);

    // n may be negative. Before the activation level nothing changes.
    void AddLives(int n);
    void RestoreToFullHealth();
    bool IsFull() const;
    int Lives() const;
    // True while an infinite period runs or a life is left.
    bool CanStartLevel() const;

private:
    const PlayerLivesSystemParameters* settings_ = nullptr;
    LivesSystemPersistenceController* persistence_ = nullptr;
    const InfiniteLivesModeController* infiniteLives_ = nullptr;
    // Held weakly: the game flow that gives the index reaches the UI, whose views hold the
    // lives system, so a strong hold back would keep the whole game alive after it quits.
    std::weak_ptr<const LevelManagers::ILevelIndexProvider> levelIndexProvider_;
    ChangeCallback onChanged_;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
