// The player's lives: a failed level costs one, they come back one per refill period
// (also while the app is closed), and they can be bought with coins, earned with a
// rewarded video, or made irrelevant for a while by an infinite period. The count never
// blocks play.
#pragma once

#include <memory>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/localnotifications/INotificationSystem.h"
#include "commons/monetization/IRVSystem.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/support/IRealTimeProvider.h"
#include "commons/timersystem/ITimerSystem.h"
#include "engine/core/Event.h"
#include "game/CoreGameplay/Systems/LevelManagers/ILevelIndexProvider.h"
#include "game/CoreGameplay/Systems/LivesSystem/ILivesSystemAnalytics.h"
#include "game/CoreGameplay/Systems/LivesSystem/IPlayerLivesSystem.h"
#include "game/CoreGameplay/Systems/LivesSystem/InfiniteLivesModeController.h"
#include "game/CoreGameplay/Systems/LivesSystem/LifeManager.h"
#include "game/CoreGameplay/Systems/LivesSystem/LifeTimer.h"
#include "game/CoreGameplay/Systems/LivesSystem/LifeTimerListeners.h"
#include "game/CoreGameplay/Systems/LivesSystem/LivesSystemPersistenceController.h"
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystemParameters.h"
#include "game/UI/Elements/PlayerLives/ILifeLossWarningUI.h"
#include "game/UI/Elements/PlayerLives/IPlayerLivesView.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

// Joins the saved record, the infinite period, the life count and the refill countdown behind
// IPlayerLivesSystem. An instance is made first and set up by Initialize later; until then
// settings_ is null and the getters that read it must not be called. LevelStarted, LevelResulting,
// PlayerQuitLevel and LevelDestroyed share one flag, which decides whether leaving a level costs a
// life. The parts hold plain pointers and references to one another, so the object cannot be
// copied and the order of its members matters.
class PlayerLivesSystem final : public IPlayerLivesSystem {
public:
    static std::shared_ptr<PlayerLivesSystem> Create() {
        return std::make_shared<PlayerLivesSystem>();
    }
    PlayerLivesSystem() = default;
    PlayerLivesSystem(const PlayerLivesSystem&) = delete;
    PlayerLivesSystem& operator=(const PlayerLivesSystem&) = delete;

    // parameters must be a PlayerLivesSystemParameters with a positive refill period;
    // anything else throws an ArgumentException naming the setting.
    void Initialize(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<korvel::Commons::Monetization::IRVSystem> rvSystem,
        std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timerSystem,
        std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realTimeProvider,
        std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem>
            notificationSystem,
        std::shared_ptr<ILivesSystemAnalytics> analytics,
        std::shared_ptr<const LevelManagers::ILevelIndexProvider> levelIndexProvider,
        korvel::Commons::Persistence& store);
    // Set as the last step of Initialize, after the start-up catch-up, so it stays false when a
    // first Initialize throws.
    bool IsInitialized() const { return initialized_; }

    // Carries the new count. The catch-up inside Initialize can already raise it, so a handler
    // added earlier may run while IsInitialized is still false.
    engine::Event<int> OnPlayerLivesUpdated;

    // Adding a listener twice has no effect and a null is ignored. Listeners are held weakly, so
    // one that is destroyed without being removed is skipped.
    void RegisterLifeTimeListeners(const std::shared_ptr<ILifeTimerListener>& listener);
    void RemoveLifeTimeListeners(const std::shared_ptr<ILifeTimerListener>& listener);
    void SetPlayerLivesView(
        const std::shared_ptr<UI::Elements::PlayerLives::IPlayerLivesView>& view);
    void SetLifeLossWarningUI(
        const std::shared_ptr<UI::Elements::PlayerLives::ILifeLossWarningUI>& view);

    // Only shows the warning; the life is not taken before PlayerQuitLevel.
    void PlayerAttemptedToQuitLevel();
    void PlayerQuitLevel();
    // realTime: the app's real-time clock, seconds since start-up.
    void OnApplicationPause(bool pause, double realTime);
    // Reads the engine's real-time clock and passes it to the other overload. Pause and resume
    // must use the same clock, since the length of the pause is the difference of the two values.
    void OnApplicationPause(bool pause);
    void OnApplicationQuit() {}
    // Passes the amount on unchanged, so AddOneLife(3) asks for three lives.
    void AddOneLife(int amount) { AddLives(amount); }

    // False before Initialize, when there is no infinite period controller yet.
    bool InfiniteLivesModeActive() const;
    // Seconds left of the infinite period; -1 when none runs.
    float InfiniteLivesTime() const;
    bool IsFullHP() const;
    // The reference points into settings_, so it must not be kept longer than this system.
    const std::string& InfiniteLivesIcon() const;
    // NotInitialized until the start-up catch-up is done, then GeneratingLife while a refill
    // period runs and Off otherwise.
    LifeTimer::State TimerState() const { return lifeTimer_.CurrentState(); }

    // IPlayerLivesSystem
    bool CanStartLevel() const override { return true; }
    // From here on PlayerQuitLevel costs a life, unless an infinite period is active.
    void LevelStarted() override { levelStarted_ = true; }
    void StartInfiniteLivesMode(int duration) override;
    void AddLives(int amount) override;
    int CurrentLives() const override;
    // Like the other getters that read settings_, this dereferences it unchecked and needs
    // Initialize first.
    bool CanRefillOneLifeWithRV() const override { return settings_->canRefillOneLifeWithRV; }
    bool CanPurchaseOneLife() const override { return settings_->canPurchaseOneLife; }
    int OneLifeCost() const override { return settings_->oneLifeCost; }
    int AllLivesCost() const override { return settings_->allLivesCost; }
    // Gives -1 when no countdown exists, and also before Initialize, when the countdown has no
    // timer service.
    float TimerRemainingSeconds() const override { return lifeTimer_.RemainingSeconds(); }
    int MaxLives() const override { return settings_->maxLives; }
    bool IsContinueButtonVisibleOnLifeLossWarningPopup() const override {
        return settings_->isContinueButtonVisibleOnLifeLossPopup;
    }
    void LevelResulting(const LevelResultParameters& result) override;
    void WatchRewardedVideo() override;
    void PurchaseOneLife(PurchaseCallback onDone) override;
    void PurchaseAllLives(PurchaseCallback onDone) override;
    // Drops the flag without taking a life, so a PlayerQuitLevel that comes after it is free.
    void LevelDestroyed() override { levelStarted_ = false; }

private:
    // True only when the coins were taken and the lives added. onDone may be empty; otherwise it
    // is called once with either outcome.
    [[nodiscard]] bool TryToPurchaseLives(int amount, int cost, const PurchaseCallback& onDone);
    void OnLivesChanged(int lives);

    // The count and the countdown are given references into this record, so it is declared before
    // them and destroyed after them.
    std::shared_ptr<PlayerLivesSystemParameters> settings_;
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet_;
    std::shared_ptr<korvel::Commons::Monetization::IRVSystem> rvSystem_;
    std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem> notifications_;
    std::shared_ptr<ILivesSystemAnalytics> analytics_;
    std::weak_ptr<UI::Elements::PlayerLives::IPlayerLivesView> livesView_;
    std::weak_ptr<UI::Elements::PlayerLives::ILifeLossWarningUI> warningView_;
    // Shared by infiniteLives_ and lifeTimer_. Members are destroyed in reverse order, so standing
    // above both keeps it alive for them; the same holds for persistence_.
    LifeTimerListeners listeners_;
    std::unique_ptr<LivesSystemPersistenceController> persistence_;
    std::unique_ptr<InfiniteLivesModeController> infiniteLives_;
    LifeManager lifeManager_;
    LifeTimer lifeTimer_;
    // True between LevelStarted and the first of a result, a quit or the level's destruction.
    bool levelStarted_ = false;
    bool initialized_ = false;
    // Callbacks keep a weak_ptr to this handle and lock it before touching the system. As the last
    // member it is destroyed first, so they stop finding the system before its other members go.
    // The stored address stays right because the object cannot be copied or moved.
    std::shared_ptr<PlayerLivesSystem*> self_ = std::make_shared<PlayerLivesSystem*>(this);
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
