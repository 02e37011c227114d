// The game-wide systems the level flow reports to besides the view, the lives and the
// analytics: the pools, the forced ads, the currency and activity trackers, the gameplay
// recorder and the board's effects. Any of them may be absent; an absent one is simply not
// told.
#pragma once

#include <memory>

#include "commons/activitytrackersystem/IActivityTrackerSystem.h"
#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"
#include "game/Infrastructure/Pools/IPoolSystem.h"
#include "game/Monetization/CurrencyTracker/ICurrencyTrackerSystem.h"
#include "game/Monetization/ForcedAds/IForcedAdController.h"

namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers {

struct LevelFlowReceivers {
    std::shared_ptr<Infrastructure::IPoolSystem> poolSystem;
    std::shared_ptr<Monetization::IForcedAdController> forcedAdController;
    std::shared_ptr<Monetization::ICurrencyTrackerSystem> currencyTrackerSystem;
    std::shared_ptr<korvel::Commons::ActivityTrackerSystem::IActivityTrackerSystem>
        activityTrackerSystem;
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> gameplayRecorder;
    // The board's effect events and haptics; none raises nothing.
    std::shared_ptr<LevelSystems::ICoreEffects> coreEffects;
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LevelManagers
