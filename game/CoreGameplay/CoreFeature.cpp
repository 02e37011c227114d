// Creation and forwarding of the core gameplay systems.
#include "game/CoreGameplay/CoreFeature.h"

#include "commons/fx/FxArguments.h"
#include "game/CoreGameplay/CoreEffects.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Gameflow/GameFx/GameFxRaiser.h"
#include "game/Gameflow/GameFx/TimedLevelFxArgs.h"
#include "game/Init/GameSystemArgs.h"

namespace korvel::Plovets::CoreGameplay {

using Init::GameSystemArgs;
namespace Commons = korvel::Commons;

namespace {

// Builds the gameplay systems in one step and connects them to outside services in a later one.
// Initialize creates all five systems; SupportInitialization then gives the lives their services
// and hands analytics to the level manager and the boosters. The later calls work on the systems
// Initialize created, so it has to come first. GameTimeLinks turns the video system, the wallet
// and the event channels into callbacks, so the level clock depends on none of them directly.
constexpr const char* Coin = "coin";

// The level clock's links in the running game: its videos come from the rewarded-video system,
// its coins from the wallet, and its moments go out as gameplay events and effects.
Systems::LevelManagers::LevelTimeLinks GameTimeLinks(
    std::shared_ptr<Commons::Monetization::IRVSystem> rvSystem,
    const std::shared_ptr<Commons::MultipleCurrencySystem::IMultipleCurrencySystem>& wallet) {
    using Gameflow::GameFx::GameFxEvents;
    using Gameflow::GameFx::RaiseFxEvent;
    // The video and coin links are filled in only when their service was supplied; the four event
    // links at the end are set in every case.
    Systems::LevelManagers::LevelTimeLinks links;
    // Held weakly: the clock must not keep the video system or the wallet alive.
    if (rvSystem) {
        std::weak_ptr<Commons::Monetization::IRVSystem> videos = rvSystem;
        links.showExtraTimeVideo = [videos](std::function<void(bool)> onDone) {
            // The extra-time offer's video is watched to its end before the time is given.
            auto system = videos.lock();
            // If the video system has gone since the link was made, the answer is an immediate
            // false, so whoever waits for onDone still hears back and no time is granted.
            if (!system) {
                onDone(false);
                return;
            }
            system->WatchRewardedVideo(Commons::Monetization::RVType::ExtraTimeOffer,
                                       std::move(onDone));
        };
    }
    if (wallet) {
        std::weak_ptr<Commons::MultipleCurrencySystem::IMultipleCurrencySystem> coins = wallet;
        links.canAffordCoins = [coins](int amount) {
            auto held = coins.lock();
            int missing = 0;
            // A wallet that no longer exists counts as unable to pay. The shortfall is an output
            // the call requires, and it is not used here.
            return held != nullptr && held->CanAffordCurrencyAmount(Coin, amount, missing);
        };
        // Only takes the coins; whether the amount is affordable is answered separately by
        // canAffordCoins. With the wallet gone this does nothing.
        links.spendCoins = [coins](int amount) {
            if (auto held = coins.lock()) {
                held->RemoveCurrency(Coin, amount, true);
            }
        };
    }
    links.levelTimeRunOut = [] { GameplayEvents::TriggerLevelTimeRunOut(); };
    links.levelFreezeTimeStatusChanged = [](bool frozen) {
        GameplayEvents::TriggerLevelFreezeTimeStatusChanged(frozen);
    };
    links.limitedTimeStatusUpdated = [](bool isActive, int remaining, int total) {
        // The arguments live on the stack and are passed by address, so they are valid only until
        // RaiseFxEvent returns. A listener that needs them later must copy the values.
        const Gameflow::GameFx::TimedLevelFxArgs args(isActive, remaining, total);
        RaiseFxEvent(GameFxEvents::LimitedTimeStatusUpdated, &args);
    };
    links.boosterFreezeTimeStatusUpdate = [](bool frozen) {
        const Commons::Fx::FxArguments::FxBoolEventArgs args(frozen);
        RaiseFxEvent(GameFxEvents::BoosterFreezeTimeStatusUpdate, &args);
    };
    return links;
}

}  // namespace

void CoreFeature::Initialize(
    std::shared_ptr<Infrastructure::IPoolSystem> poolSystem,
    std::shared_ptr<Monetization::IForcedAdController> forcedAdController,
    std::shared_ptr<Commons::Monetization::IRVSystem> rvSystem,
    std::shared_ptr<Commons::MultipleCurrencySystem::IMultipleCurrencySystem> currencySystem,
    std::shared_ptr<Monetization::ICurrencyTrackerSystem> currencyTrackerSystem,
    std::shared_ptr<Commons::TimerSystem::ITimerSystem> timerSystem,
    std::shared_ptr<Commons::ActivityTrackerSystem::IActivityTrackerSystem> activityTrackerSystem,
    std::shared_ptr<Infrastructure::GameplayRecording::IGameplayRecorder> gameplayRecorder) {
    // The clock measures its own time in game frames; the timer service is not needed here.
    (void)timerSystem;
    // Created before the level manager, which is given a plain pointer to it.
    PlayerLivesSystem = Systems::LivesSystem::PlayerLivesSystem::Create();
    // The recorder and the wallet are passed on here without being moved, because the booster
    // system below still needs both. The other services have their last use in this call and are
    // moved.
    LevelManager = Systems::LevelManagers::LevelManager::Create(
        systemArgs->At(GameSystemArgs::LevelManagerParameters), store, PlayerLivesSystem.get(),
        {std::move(poolSystem), std::move(forcedAdController), std::move(currencyTrackerSystem),
         std::move(activityTrackerSystem), gameplayRecorder, std::make_shared<CoreEffects>()},
        GameTimeLinks(std::move(rvSystem), currencySystem));
    // Last use of the wallet and the recorder, so both can be moved. Moving them in an earlier
    // call would leave the boosters with null pointers.
    BoosterSystem = Systems::Boosters::BoosterSystem::Create(
        systemArgs->At(GameSystemArgs::BoosterSystemParameters), std::move(currencySystem),
        std::move(gameplayRecorder), [](const Systems::Boosters::BoosterData& booster) {
            GameplayEvents::TriggerBoosterPurchased(booster);
        });
    GameplayAreaSystem = Systems::GameplayAreaSystem::Create();
    FakeRaceSystem = Commons::FakeRaceSystem::FakeRaceSystem::Create();
}

// Kept apart from Initialize so that the play area can be created early and set up once the UI
// stage of start-up is reached.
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
    // The lives system exists since Initialize but gets its parameters and services only now. It
    // shares the store that the level manager was created with.
    PlayerLivesSystem->Initialize(systemArgs->At(GameSystemArgs::PlayerLivesSystemParameters),
                                  std::move(currencySystem), std::move(rvSystem),
                                  std::move(timerSystem), std::move(realTimeProvider),
                                  std::move(notificationSystem), std::move(livesSystemAnalytics),
                                  std::move(levelIndexProvider), store);
    // The pointer comes from the member, since the levelAnalytics parameter was moved from above
    // and is now null.
    LevelManager->IntroduceAnalytics(levelAnalytics_.get());
    BoosterSystem->IntroduceAnalytics(std::move(boosterAnalytics));
}

// The level manager is the only system driven by the frame from here.
void CoreFeature::UpdateFrame(float deltaTime) {
    LevelManager->Update(deltaTime);
}

// Pause and quit reach the lives system alone; the level manager is not told through this class.
void CoreFeature::SetApplicationPausedState(bool pauseStatus) {
    PlayerLivesSystem->OnApplicationPause(pauseStatus);
}

void CoreFeature::SetApplicationQuit() {
    PlayerLivesSystem->OnApplicationQuit();
}

}  // namespace korvel::Plovets::CoreGameplay
