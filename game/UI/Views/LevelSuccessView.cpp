// Filling and opening the success screen, and its commands.
#include "game/UI/Views/LevelSuccessView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "engine/tween/Tweens.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UIEvents.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Carries a won level from its result to the success screen and on to the next step. The result
// handler fills one shared property and starts a countdown; when that ends, the screen is opened
// with the same property, whose command hooks lead back into this object. The payments read at the
// result stay in paid_, so that a watched video can later work out the extra coins from the same
// figures. The countdown and the video answer hold self_ weakly, while the property's hooks
// capture this directly and are cleared in the destructor.
LevelSuccessView::LevelSuccessView(korvel::Commons::Sorbel::Sorbel& root,
                                   std::shared_ptr<TopIndicatorsView> topIndicatorsView,
                                   std::shared_ptr<Feedback::UIFeedbackController> feedback,
                                   Services services)
    : root_(root),
      topIndicatorsView_(std::move(topIndicatorsView)),
      feedbackController_(std::move(feedback)),
      services_(std::move(services)),
      property_(std::make_shared<Screens::LevelSuccessProperty>()) {
    property_->FeedbackController = feedbackController_;
    property_->OnWatchRVCommand = [this] { OnWatchRvCommand(); };
    property_->OnReturnHomeCommand = [this] { OnReturnHomeCommand(); };
    property_->OnPlayNextLevelCommand = [this] { OnPlayNextLevelCommand(); };
    property_->OnShowHammerIndicator = [this] {
        if (topIndicatorsView_)
            topIndicatorsView_->ToggleHammerIndicator(true);
    };
    // The collected rewards hide under the no-ads offer and the purchase-completed popup.
    noAdsOffer_ = UIEvents::OnNoAdsOfferPopupStatusChanged.SubscribeScoped(
        [this](bool active) { property_->ChangeCollectedCurrenciesVisibleState(!active); });
    paymentCompleted_ = UIEvents::OnPaymentCompletedPopupStatusChanged.SubscribeScoped(
        [this](bool active) { property_->ChangeCollectedCurrenciesVisibleState(!active); });
}

// The pointer inside self_ is emptied first: from then on a callback that still manages to lock
// its weak reference finds null and stops.
LevelSuccessView::~LevelSuccessView() {
    *self_ = nullptr;
    // The property may outlive the view on an open screen: its hooks back here are cut.
    property_->OnWatchRVCommand = {};
    property_->OnReturnHomeCommand = {};
    property_->OnPlayNextLevelCommand = {};
    property_->OnShowHammerIndicator = {};
    fallbackCountdown_.Kill();
    if (!countdown_.empty() && services_.timers) {
        if (auto timers = services_.timers())
            timers->CancelTimer(countdown_);
    }
}

// Adds up the lines with the given currency id, so a currency paid in several lines counts in
// full, and no match gives 0. Coin lines of 20 and 30 beside a hammer line of 1 give 50 for coins.
int LevelSuccessView::Sum(const std::vector<Monetization::CollectedCurrencyHolder>& lines,
                          const std::string& currency) {
    int sum = 0;
    for (const auto& line : lines) {
        if (line.currencyId == currency)
            sum += line.amount;
    }
    return sum;
}

void LevelSuccessView::OnLevelResulted(const CoreGameplay::LevelParameters& level, bool success) {
    if (!success)
        return;
    // Without the service, the level just won stands in for the next one.
    property_->NextLevelParameters = services_.nextLevel ? services_.nextLevel() : level;
    property_->HasAvailableTask = services_.hasAffordableTask && services_.hasAffordableTask();
    const auto tracker = services_.tracker ? services_.tracker() : nullptr;
    // With no tracker the multiplier is 1 and the multiplier offer is marked as not available.
    property_->RVCoinMultiplier = tracker ? tracker->RVCoinMultiplier() : 1;
    property_->CanShowRVCoinMultiplier = tracker && tracker->CanShowRVMultiplier();
    property_->LevelNumberToStartEarningCoin =
        tracker ? tracker->LevelNumberToStartEarningCoin() : 1;
    property_->HasRVSkip = services_.hasRVSkip && services_.hasRVSkip();
    paid_ = tracker ? tracker->CollectedCurrencies()
                    : std::vector<Monetization::CollectedCurrencyHolder>{};
    property_->CollectedCurrencyList = paid_;
    if (topIndicatorsView_) {
        for (const char* currency : {HammerId, CoinId}) {
            if (const int amount = Sum(paid_, currency); amount != 0)
                topIndicatorsView_->SetMissingCurrencyForAnimation(currency, amount);
        }
    }
    std::weak_ptr<LevelSuccessView*> weak = self_;
    // The level is captured by value, because the opening runs after this call has returned and
    // the caller's reference may be gone by then.
    auto open = [weak, level] {
        if (auto self = weak.lock(); self && *self)
            (*self)->Open(level);
    };
    auto timers = services_.timers ? services_.timers() : nullptr;
    if (timers) {
        countdown_ = timers->RegisterTimer(OpeningDelay, [open](const std::string&) { open(); });
    } else {
        fallbackCountdown_ = engine::Tweens::DelayedCall(OpeningDelay, open);
    }
}

void LevelSuccessView::Open(const CoreGameplay::LevelParameters& level) {
    // The countdown has run out, so its id is dropped and the destructor has no timer left to
    // cancel.
    countdown_.clear();
    if (topIndicatorsView_) {
        // One is added to the won level's index before it is compared. With a threshold of 5,
        // index 4 gives 5 and turns the coin indicator on, while index 3 gives 4 and turns it off.
        topIndicatorsView_->ToggleCoinIndicator(level.levelIndex + 1 >=
                                                property_->LevelNumberToStartEarningCoin);
    }
    // What the opening answers is not looked at: a screen that did not open logs its own error.
    (void)root_.Open(UIElementNames::LevelSuccessScreen, property_);
}

void LevelSuccessView::ClosePanel() {
    auto result = root_.Close(UIElementNames::LevelSuccessScreen);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Level Success Panel did not close successfully. Error: " +
                          result.error().message());
    }
}

void LevelSuccessView::OnWatchRvCommand() {
    PlayHapticFeedback();
    // With no video service the request is answered as failed at once, so the screen still gets
    // its answer through TriggerRvWatched.
    if (!services_.watchVideo) {
        OnRVWatched(false);
        return;
    }
    std::weak_ptr<LevelSuccessView*> weak = self_;
    services_.watchVideo([weak](bool success) {
        if (auto self = weak.lock(); self && *self)
            (*self)->OnRVWatched(success);
    });
}

void LevelSuccessView::OnRVWatched(bool success) {
    if (success) {
        const int multiplier = property_->RVCoinMultiplier;
        if (auto tracker = services_.tracker ? services_.tracker() : nullptr)
            tracker->RVWatchedOnLevelEnd(true);
        // The base amount was already held back at the result, so only the part above it is added:
        // 50 coins with a multiplier of 3 give 50 * 2 = 100 more. A multiplier of 1 gives 0 and
        // the top bar is not told.
        const int extra = Sum(paid_, CoinId) * (multiplier - 1);
        if (topIndicatorsView_ && extra != 0)
            topIndicatorsView_->SetMissingCurrencyForAnimation(CoinId, extra);
    }
    // Sent for a failed video too. On success it comes last, so the top bar already knows the
    // extra amount when the screen reacts.
    property_->TriggerRvWatched(success);
}

void LevelSuccessView::OnReturnHomeCommand() {
    PlayHapticFeedback();
    if (topIndicatorsView_)
        topIndicatorsView_->LevelSuccessScreenClosed();
    // The screen stays open until the flow calls back into ClosePanel; the top bar has been told
    // of the closing before that.
    if (services_.returnToMeta)
        services_.returnToMeta([this] { ClosePanel(); });
}

void LevelSuccessView::OnPlayNextLevelCommand() {
    PlayHapticFeedback();
    if (topIndicatorsView_)
        topIndicatorsView_->LevelSuccessScreenClosed();
    if (services_.nextLevelCommand)
        services_.nextLevelCommand([this] { ClosePanel(); });
}

void LevelSuccessView::PlayHapticFeedback() {
    // Only the vibration depends on the haptics service; the button-press event below is sent in
    // either case.
    if (services_.haptics) {
        services_.haptics->Trigger(
            static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    }
    root_.TriggerSubElementEvent(UIElementNames::LevelSuccessScreen, "OnPlayNextLevelCommand",
                                 UIElementNames::SubElementEvents::GenericButtonPress);
}

}  // namespace korvel::Plovets::UI::Views
