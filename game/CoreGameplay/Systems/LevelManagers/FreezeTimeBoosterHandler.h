// Holds the level clock still for a while after a freeze-time booster is bought. The freeze
// runs down only in frames where the clock would run.
#pragma once

#include "engine/core/Event.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterType.h"
#include "game/CoreGameplay/Systems/LevelManagers/IFreezeTimeBoosterIndicatorUI.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelTimeLinks.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

class FreezeTimeBoosterHandler {
public:
    // Listens to every booster bought while it lives.
    explicit FreezeTimeBoosterHandler(const LevelTimeLinks& links);
    FreezeTimeBoosterHandler(const FreezeTimeBoosterHandler&) = delete;
    FreezeTimeBoosterHandler& operator=(const FreezeTimeBoosterHandler&) = delete;

    // Only a freeze-time booster acts: the clock freezes for `duration` seconds, restarting
    // at the full duration when it is already frozen.
    void OnBoosterPurchased(Boosters::BoosterType type, float duration);
    void Update(float deltaTime);
    // The UI must outlive its registration; null removes it.
    void SetFreezeTimeBoosterIndicatorUI(IFreezeTimeBoosterIndicatorUI* indicator) {
        ui = indicator;
    }
    void LevelCreated() { Lift(); }
    void LevelEnded() { Lift(); }
    bool IsTimeFrozen() const { return frozen; }

private:
    void Lift();

    const LevelTimeLinks& links;
    engine::Subscription boosterPurchased;
    IFreezeTimeBoosterIndicatorUI* ui = nullptr;
    float freezeTimeDuration = 0.0f;
    float remainingFreezeTime = 0.0f;
    bool frozen = false;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
