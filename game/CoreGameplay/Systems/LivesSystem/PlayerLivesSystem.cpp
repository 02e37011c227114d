// The lives facade: set-up, level hooks, purchases, videos and pause handling.
#include "game/CoreGameplay/Systems/LivesSystem/PlayerLivesSystem.h"

#include "commons/Exceptions/ArgumentException.h"
#include "engine/core/Time.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

namespace {
// Turns level results, purchases, rewarded videos and app pauses into changes of one count that
// LifeManager looks after. A change comes back through the callback given to LifeManager, which
// first brings the refill countdown in line and then tells the event, the view and the analytics.
// Initialize has to run before the calls that read the settings or change lives. Callbacks that
// may arrive late hold a weak handle to the system, so they do nothing once it is gone.
const std::string Coin = "coin";
}

// Checks its arguments first and assigns afterwards, so a rejected settings record or a missing
// clock or timer service leaves the members untouched. The wallet, the video service, the
// notifications and the analytics may be null, as they are tested before use.
void PlayerLivesSystem::Initialize(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem,
    std::shared_ptr<korvel::Commons::Monetization::IRVSystem> rvSystem,
    std::shared_ptr<korvel::Commons::TimerSystem::ITimerSystem> timerSystem,
    std::shared_ptr<const korvel::Commons::Support::IRealTimeProvider> realTimeProvider,
    std::shared_ptr<korvel::Commons::LocalNotifications::INotificationSystem> notificationSystem,
    std::shared_ptr<ILivesSystemAnalytics> analytics,
    std::shared_ptr<const LevelManagers::ILevelIndexProvider> levelIndexProvider,
    korvel::Commons::Persistence& store) {
    // A null pointer and a record of another type both give null here, so both end in the same
    // exception.
    auto settings = std::dynamic_pointer_cast<PlayerLivesSystemParameters>(parameters);
    if (!settings) {
        throw korvel::Commons::ArgumentNullException(
            "[PlayerLivesSystem] the settings are not a PlayerLivesSystemParameters record",
            "parameters");
    }
    settings->Validate();
    if (!timerSystem || !realTimeProvider) {
        throw korvel::Commons::ArgumentNullException(
            "[PlayerLivesSystem] needs the timer service and the trusted clock",
            !timerSystem ? "timerSystem" : "realTimeProvider");
    }
    settings_ = std::move(settings);
    wallet_ = std::move(currencySystem);
    rvSystem_ = std::move(rvSystem);
    notifications_ = std::move(notificationSystem);
    analytics_ = std::move(analytics);

    // The record comes first because the infinite period, the life count and the countdown all
    // work on it.
    persistence_ = std::make_unique<LivesSystemPersistenceController>(store, settings_->maxLives,
                                                                      *realTimeProvider);
    // Gets copies of the timer service and the clock, because lifeTimer_ still needs both below;
    // only that last use moves them.
    infiniteLives_ = std::make_unique<InfiniteLivesModeController>(
        settings_->infiniteLivesSettings, *persistence_, timerSystem, realTimeProvider, listeners_);
    std::weak_ptr<PlayerLivesSystem*> self = self_;
    lifeManager_.Initialize(*settings_, *persistence_, *infiniteLives_,
                            std::move(levelIndexProvider), [self](int lives) {
                                if (auto system = self.lock()) {
                                    (*system)->OnLivesChanged(lives);
                                }
                            });
    // Comes after lifeManager_ is set up, as the catch-up in here may add lives at once. With a
    // period of 1800 s and 4000 s gone since the saved start, it adds 2 lives and, if some are
    // still missing, starts the countdown at 1400 s.
    lifeTimer_.Initialize(*settings_, *persistence_, lifeManager_, std::move(timerSystem),
                          std::move(realTimeProvider), listeners_);
    initialized_ = true;
}

// The countdown is updated first, so a handler that reads TimerState or TimerRemainingSeconds
// finds it started or stopped to fit the new count. During the start-up catch-up LifeTimer ignores
// the notice, while the event and the view still hear it.
void PlayerLivesSystem::OnLivesChanged(int lives) {
    lifeTimer_.OnLivesChanged();
    OnPlayerLivesUpdated.Raise(lives);
    if (auto view = livesView_.lock()) {
        view->PlayerLivesUpdated();
    }
    if (lives <= 0 && analytics_) {
        analytics_->RunOutOfLives();
    }
}

void PlayerLivesSystem::RegisterLifeTimeListeners(
    const std::shared_ptr<ILifeTimerListener>& listener) {
    listeners_.Add(listener);
}

void PlayerLivesSystem::RemoveLifeTimeListeners(
    const std::shared_ptr<ILifeTimerListener>& listener) {
    listeners_.Remove(listener);
}

// A null view just detaches the old one. The reference is weak, so the caller has to keep the view
// alive.
void PlayerLivesSystem::SetPlayerLivesView(
    const std::shared_ptr<UI::Elements::PlayerLives::IPlayerLivesView>& view) {
    livesView_ = view;
    if (view) {
        view->SetPlayerLivesSystem(*this);
    }
}

void PlayerLivesSystem::SetLifeLossWarningUI(
    const std::shared_ptr<UI::Elements::PlayerLives::ILifeLossWarningUI>& view) {
    warningView_ = view;
}

void PlayerLivesSystem::PlayerAttemptedToQuitLevel() {
    if (auto view = warningView_.lock()) {
        view->ShowLifeLossWarningPopup(InfiniteLivesModeActive());
    }
}

void PlayerLivesSystem::PlayerQuitLevel() {
    // Leaving a level that is still being played costs the life a loss would (the warning
    // says so); a level that has already ended has taken its life, if any.
    if (levelStarted_ && !InfiniteLivesModeActive()) {
        lifeManager_.AddLives(-1);
    }
    // Cleared whether or not a life was taken, so a second quit costs nothing.
    levelStarted_ = false;
}

void PlayerLivesSystem::OnApplicationPause(bool pause) {
    OnApplicationPause(pause, engine::Time::realtimeSinceStartupAsDouble());
}

void PlayerLivesSystem::OnApplicationPause(bool pause, double realTime) {
    // Before Initialize the countdown has no LifeManager to ask, and Resume would go through a
    // null pointer.
    if (!initialized_) {
        return;
    }
    using korvel::Commons::LocalNotifications::NotificationType;
    if (pause) {
        lifeTimer_.Pause(realTime);
        if (!IsFullHP() && notifications_) {
            // Time until the lives are full: the rest of the running period plus a whole period
            // for each further missing life. With 2 of 5 lives, 600 s left and a period of 1800 s,
            // that is 600 + 1800 * (5 - 2 - 1) = 4200 s.
            const float span = TimerRemainingSeconds() +
                               static_cast<float>(settings_->requiredTimeToRefillOneLife) *
                                   static_cast<float>(MaxLives() - CurrentLives() - 1);
            notifications_->ScheduleNotification(NotificationType::LivesFull, span);
        }
        return;
    }
    // If lives are missing, this keeps the part of the pause that lay beyond the countdown's end.
    // With 600 s left and a pause of 1000 s, 400 s are kept and credited when the next countdown
    // starts.
    lifeTimer_.Resume(realTime);
    if (notifications_) {
        notifications_->CancelNotification(NotificationType::LivesFull);
    }
}

bool PlayerLivesSystem::InfiniteLivesModeActive() const {
    return infiniteLives_ && infiniteLives_->IsActive();
}

float PlayerLivesSystem::InfiniteLivesTime() const {
    return infiniteLives_ ? infiniteLives_->RemainingTime() : -1.0f;
}

bool PlayerLivesSystem::IsFullHP() const {
    return lifeManager_.IsFull();
}

const std::string& PlayerLivesSystem::InfiniteLivesIcon() const {
    return settings_->infiniteLivesSettings.icon;
}

// The count is filled before the period begins. Failed or abandoned levels take no life while it
// is active, so they do not eat into that refill.
void PlayerLivesSystem::StartInfiniteLivesMode(int duration) {
    lifeManager_.RestoreToFullHealth();
    infiniteLives_->StartInfiniteLives(duration);
}

void PlayerLivesSystem::AddLives(int amount) {
    lifeManager_.AddLives(amount);
}

int PlayerLivesSystem::CurrentLives() const {
    return lifeManager_.Lives();
}

void PlayerLivesSystem::LevelResulting(const LevelResultParameters& result) {
    // Cleared before the life is taken, so a PlayerQuitLevel that follows a lost level does not
    // charge for it again.
    levelStarted_ = false;
    if (!result.success && !InfiniteLivesModeActive()) {
        lifeManager_.AddLives(-1);
    }
}

void PlayerLivesSystem::WatchRewardedVideo() {
    // With full lives or no video service no video is shown, but the view still gets an answer and
    // is not left waiting.
    if (IsFullHP() || !rvSystem_) {
        if (auto view = livesView_.lock()) {
            view->RewardedVideoWatched(false);
        }
        return;
    }
    std::weak_ptr<PlayerLivesSystem*> self = self_;
    rvSystem_->WatchRewardedVideo(korvel::Commons::Monetization::RVType::PlayerLifeRewarded,
                                  [self](bool success) {
                                      auto system = self.lock();
                                      if (!system) {
                                          return;
                                      }
                                      if (success) {
                                          (*system)->lifeManager_.AddLives(1);
                                      }
                                      // The view is looked up when the video ends, so one that was
                                      // swapped in meanwhile gets the result. It is told after the
                                      // life was added and can read the new count.
                                      if (auto view = (*system)->livesView_.lock()) {
                                          view->RewardedVideoWatched(success);
                                      }
                                  });
}

// Checks, pays, adds the lives and then reports, so onDone already sees the new balance and count.
// A refusal changes nothing and reports 0 and false. On success the reported amount is the one
// asked for, not the number that was missing: a full refill at 2 of 5 lives reports 5.
bool PlayerLivesSystem::TryToPurchaseLives(int amount, int cost, const PurchaseCallback& onDone) {
    int missing = 0;
    if (IsFullHP() || !wallet_ || !wallet_->CanAffordCurrencyAmount(Coin, cost, missing)) {
        if (onDone) {
            onDone(0, false);
        }
        return false;
    }
    wallet_->RemoveCurrency(Coin, cost, true);
    lifeManager_.AddLives(amount);
    if (onDone) {
        onDone(amount, true);
    }
    return true;
}

void PlayerLivesSystem::PurchaseOneLife(PurchaseCallback onDone) {
    // The callback hears the outcome either way.
    (void)TryToPurchaseLives(1, settings_->oneLifeCost, onDone);
}

void PlayerLivesSystem::PurchaseAllLives(PurchaseCallback onDone) {
    // The purchase is the left operand, so it is made even without analytics; a refused one is not
    // recorded as a refill.
    if (TryToPurchaseLives(settings_->maxLives, settings_->allLivesCost, onDone) && analytics_) {
        analytics_->RefillAllLives();
    }
}

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
