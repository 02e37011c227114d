// The root of core gameplay: it creates and owns the player lives, the level
// manager, the boosters, the play area and the race, wires them once the outside services are
// ready, and forwards the frame, pause and quit calls. This holds only what the start-up needs so
// far; the core game fills it in.
#pragma once

#include <memory>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/SystemParameterDictionary.h"
#include "commons/activitytrackersystem/IActivityTrackerSystem.h"
#include "commons/fakeracesystem/FakeRaceSystem.h"
#include "commons/localnotifications/INotificationSystem.h"
#include "commons/monetization/IRVSystem.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/support/IRealTimeProvider.h"
#include "commons/timersystem/ITimerSystem.h"
#include "game/CoreGameplay/Systems/Boosters/BoosterSystem.h"
#include "game/CoreGameplay/Systems/GameplayAreaSystem.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/CoreGameplay/Systems/LevelManagers/LevelManager.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystem.h"
#include "game/Infrastructure/Analytic/CoreAnalytics.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticTracker.h"
#include "game/Infrastructure/GameplayRecording/IGameplayRecorder.h"
#include "game/Infrastructure/Pools/IPoolSystem.h"
#include "game/Monetization/CurrencyTracker/ICurrencyTrackerSystem.h"
#include "game/Monetization/ForcedAds/IForcedAdController.h"

namespace korvel::Plovets::CoreGameplay {

// Gives the start-up code one object through which to create, connect and drive core gameplay.
// Construction stores only the parameters and the store, so the system pointers stay null until
// Initialize has run. UiInitialization and SupportInitialization then complete those systems,
// after which frame, pause and quit calls may be forwarded. The entry points are virtual and the
// inputs protected, so a derived class can replace a stage and still reach the same parameters and
// store.
class CoreFeature {
public:
    // Keeps the dictionary; creates nothing.
    // The store keeps the in-progress level; without one, the process-wide store.
    explicit CoreFeature(
        std::shared_ptr<const korvel::Commons::SystemParameterDictionary> systemArgs,
        korvel::Commons::Persistence* store = nullptr)
        : systemArgs(std::move(systemArgs)),
          store(store != nullptr ? *store : korvel::Commons::Persistence::Instance()) {}
    // Virtual so that a derived feature can be destroyed through a pointer to this class.
    virtual ~CoreFeature() = default;
    // A copy would share the same systems, and two features would then forward frames and pauses
    // to each of them.
    CoreFeature(const CoreFeature&) = delete;
    CoreFeature& operator=(const CoreFeature&) = delete;

    // Must run before the other calls, which use the created systems directly. Calling it again
    // would replace all five systems with new ones, which would still need the UI and support
    // stages.
    virtual void Initialize(
        std::shared_ptr<Infrastructure::IPoolSystem> poolSystem,
        std::shared_ptr<Monetization::IForcedAdController> forcedAdController,
        std::shared_ptr<korvel::Commons::Monetization::IRVSystem> rvSystem,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<Monetization::ICurrencyTrackerSystem> currencyTrackerSystem,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timerSystem,
        std::shared_ptr<korvel::Commons::ActivityTrackerSystem::IActivityTrackerSystem>
            activityTrackerSystem,
        std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> gameplayRecorder);
    virtual void UiInitialization();
    // The video system and the wallet are asked for again because Initialize passes them on and
    // the feature keeps neither.
    virtual void SupportInitialization(
        std::shared_ptr<korvel::Commons::Monetization::IRVSystem> rvSystem,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realTimeProvider,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timerSystem,
        std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem>
            notificationSystem,
        std::shared_ptr<Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider,
        std::shared_ptr<Infrastructure::Analytic::CoreAnalytics> levelAnalytics,
        std::shared_ptr<Infrastructure::Analytic::PlovetsAnalyticTracker> boosterAnalytics,
        std::shared_ptr<Infrastructure::Analytic::PlovetsAnalyticTracker> livesSystemAnalytics);
    // The step is handed to the level manager unchanged, with no clamping or scaling here.
    virtual void UpdateFrame(float deltaTime);
    virtual void SetApplicationPausedState(bool pauseStatus);
    virtual void SetApplicationQuit();

    // Declared before LevelManager on purpose or not, the order matters: members are destroyed in
    // reverse, so the feature lets go of the manager before the lives system it points to.
    std::shared_ptr<Systems::LivesSystem::PlayerLivesSystem> PlayerLivesSystem;
    std::shared_ptr<Systems::LevelManagers::LevelManager> LevelManager;
    std::shared_ptr<Systems::Boosters::BoosterSystem> BoosterSystem;
    std::shared_ptr<Systems::GameplayAreaSystem> GameplayAreaSystem;
    std::shared_ptr<korvel::Commons::FakeRaceSystem::FakeRaceSystem> FakeRaceSystem;

protected:
    // Kept after construction because entries are looked up in two stages, first in Initialize and
    // later in SupportInitialization.
    std::shared_ptr<const korvel::Commons::SystemParameterDictionary> systemArgs;
    // A reference, so a store passed in must outlive this object. It is bound in every case,
    // because a null argument selects the process-wide instance.
    korvel::Commons::Persistence& store;
    // Empty until SupportInitialization, and held only to own the sink; calls to it go through the
    // level manager.
    std::shared_ptr<Infrastructure::Analytic::CoreAnalytics> levelAnalytics_;
};

}  // namespace korvel::Plovets::CoreGameplay
