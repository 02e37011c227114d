// Creation and forwarding of the core gameplay systems.
#include "game/CoreGameplay/CoreFeature.h"

#include "game/CoreGameplay/CoreEffects.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Init/GameSystemArgs.h"

namespace korvel::Plovets::CoreGameplay {

using Init::GameSystemArgs;
namespace Commons = korvel::Commons;

void CoreFeature::Initialize(
    std::shared_ptr<Infrastructure::IPoolSystem> poolSystem,
    std::shared_ptr<Monetization::IForcedAdController> forcedAdController,
    std::shared_ptr<Commons::Monetization::IRVSystem> rvSystem,
    std::shared_ptr<Commons::MultipleCurrencySystem::IMultipleCurrencySystem> currencySystem,
    std::shared_ptr<Monetization::ICurrencyTrackerSystem> currencyTrackerSystem,
    std::shared_ptr<Commons::TimerSystem::ITimerSystem> timerSystem,
    std::shared_ptr<Commons::ActivityTrackerSystem::IActivityTrackerSystem> activityTrackerSystem,
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> gameplayRecorder) {
    (void)timerSystem;
    PlayerLivesSystem = Systems::LivesSystem::PlayerLivesSystem::Create();
    LevelManager = Systems::LevelManagers::LevelManager::Create(
        systemArgs->At(GameSystemArgs::LevelManagerParameters), store, PlayerLivesSystem.get(),
        {std::move(poolSystem), std::move(forcedAdController), std::move(currencyTrackerSystem),
         std::move(activityTrackerSystem), gameplayRecorder, std::make_shared<CoreEffects>()});
    if (rvSystem) {
        // The extra-time offer's video is watched to its end before the time is given.
        std::weak_ptr<Commons::Monetization::IRVSystem> videos = rvSystem;
        LevelManager->GetStageController().TimeController().SetExtraTimeVideo(
            [videos](std::function<void(bool)> onDone) {
                auto system = videos.lock();
                if (!system) {
                    onDone(false);
                    return;
                }
                system->WatchRewardedVideo(Commons::Monetization::RVType::ExtraTimeOffer,
                                           std::move(onDone));
            });
    }
    BoosterSystem = Systems::Boosters::BoosterSystem::Create(
        systemArgs->At(GameSystemArgs::BoosterSystemParameters), std::move(currencySystem),
        std::move(gameplayRecorder), [](const Systems::Boosters::BoosterData& booster) {
            GameplayEvents::TriggerBoosterPurchased(booster);
        });
    GameplayAreaSystem = Systems::GameplayAreaSystem::Create();
    FakeRaceSystem = Commons::FakeRaceSystem::FakeRaceSystem::Create();
}

void CoreFeature::UiInitialization() {
    GameplayAreaSystem->Initialize();
}

void CoreFeature::SupportInitialization(
    std::shared_ptr<Commons::Monetization::IRVSystem> rvSystem,
    std::shared_ptr<Commons::MultipleCurrencySystem::IMultipleCurrencySystem> currencySystem,
    std::shared_ptr<const Commons::Support::IRealTimeProvider> realTimeProvider,
    std::shared_ptr<Commons::TimerSystem::ITimerSystem> timerSystem,
    std::shared_ptr<Commons::LocalNotifications::INotificationSystem> notificationSystem,
    std::shared_ptr<Systems::LevelManagers::ILevelIndexProvider> levelIndexProvider,
    std::shared_ptr<Infrastructure::Analytic::CoreAnalytics> levelAnalytics,
    std::shared_ptr<Infrastructure::Analytic::PlovetsAnalyticTracker> boosterAnalytics,
    std::shared_ptr<Infrastructure::Analytic::PlovetsAnalyticTracker> livesSystemAnalytics) {
    // The level manager keeps a plain pointer; the feature keeps the sink alive.
    levelAnalytics_ = std::move(levelAnalytics);
    PlayerLivesSystem->Initialize(systemArgs->At(GameSystemArgs::PlayerLivesSystemParameters),
                                  std::move(currencySystem), std::move(rvSystem),
                                  std::move(timerSystem), std::move(realTimeProvider),
                                  std::move(notificationSystem), std::move(livesSystemAnalytics),
                                  std::move(levelIndexProvider), store);
    LevelManager->IntroduceAnalytics(levelAnalytics_.get());
    BoosterSystem->IntroduceAnalytics(std::move(boosterAnalytics));
}

void CoreFeature::UpdateFrame(float deltaTime) {
    LevelManager->Update(deltaTime);
}

void CoreFeature::SetApplicationPausedState(bool pauseStatus) {
    PlayerLivesSystem->OnApplicationPause(pauseStatus);
}

void CoreFeature::SetApplicationQuit() {
    PlayerLivesSystem->OnApplicationQuit();
}

}  // namespace korvel::Plovets::CoreGameplay
