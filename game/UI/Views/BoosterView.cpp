// The booster bar's opening and purchases.
#include "game/UI/Views/BoosterView.h"

#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using CoreGameplay::GameplayEvents;
using korvel::Commons::Utility::Debug::DebugWrapper;

// Feeds the booster bar through one shared property and decides when the bar opens. Pick-up, drop
// and wallet events are passed on to the property for as long as this object holds its
// subscriptions. A level start fills the property and opens the bar after a timer; Close cancels
// that timer as well as closing the bar. Purchases come back from the property to the booster
// system, and a failed one leads to the coin offer.
BoosterView::BoosterView(korvel::Commons::Sorbel::Sorbel& root,
                         std::shared_ptr<IShopOfferPopupView> shopOfferPopupView,
                         Services services)
    : root_(root),
      shopOfferPopupView_(std::move(shopOfferPopupView)),
      services_(std::move(services)),
      property_(std::make_shared<Screens::BoosterScreenProperty>()) {
    property_->OnTryToBuyBooster = [this](const Screens::BoosterScreenProperty::BoosterData& data,
                                          bool isTutorial) { OnTryToBuyBooster(data, isTutorial); };
    property_->Wallet = services_.wallet;
    if (services_.boosters) {
        // Captures its own share of the booster system rather than this view, so lookups keep
        // working for as long as the property exists.
        property_->FindBooster = [boosters = services_.boosters](
                                     CoreGameplay::Systems::Boosters::BoosterType type) {
            return boosters->Find(type);
        };
    }
    pickedUp_ = GameplayEvents::OnPlovetPickedUp.SubscribeScoped(
        [this](GameplayEvents::Plovet&) { property_->TriggerPlovetPickedUp(); });
    dropped_ = GameplayEvents::OnPlovetDropped.SubscribeScoped(
        [this](GameplayEvents::Plovet&) { property_->TriggerPlovetDropped(); });
    walletChanged_ =
        korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem::OnCurrencyAmountChanged
            .SubscribeScoped(
                [this](const std::string&, int, int) { property_->TriggerTotalCurrencyUpdated(); });
}

void BoosterView::LevelStarted(const CoreGameplay::LevelParameters& level) {
    if (isFirstOpen_) {
        // Creates the bar's instance and sets its buttons up at once.
        isFirstOpen_ = false;
        UpdateProperty(level);
        Open();
        Close();
    }
    // With no timer system there is nothing to wait on, so the bar opens at once.
    if (!services_.timers) {
        UpdateProperty(level);
        Open();
        return;
    }
    // A second start within the delay replaces the first, so only the latest level opens the bar.
    if (!openingTimer_.empty()) {
        services_.timers->CancelTimer(openingTimer_);
    }
    // The timer holds only a weak reference, which expires with the view; capturing this would
    // leave a late callback with a dangling pointer. The level is captured by value because the
    // caller's reference may be gone by then.
    std::weak_ptr<BoosterView*> self = self_;
    openingTimer_ = services_.timers->RegisterTimer(OpeningDelaySeconds, [self, level](
                                                                          const std::string& id) {
        auto view = self.lock();
        // The id check drops a callback whose timer was since cancelled or replaced, as
        // openingTimer_ is then empty or holds another id.
        if (!view || (*view)->openingTimer_ != id) {
            return;
        }
        (*view)->openingTimer_.clear();
        (*view)->UpdateProperty(level);
        (*view)->Open();
    });
}

// Runs right before each opening, so the tint, the FTUE flag and the level number are those at
// that moment, not at the level's start. Missing services fall back to white, false and the index
// plus one: levelIndex 4 gives level 5.
void BoosterView::UpdateProperty(const CoreGameplay::LevelParameters& level) {
    // Without a tint for the difficulty the buttons keep the surface colour.
    std::optional<engine::Color> color;
    if (services_.halfCircleColor) {
        color = services_.halfCircleColor();
    }
    property_->BoosterHalfCircleColor = color.value_or(engine::Color::white());
    property_->LevelParameters = level;
    property_->HasActiveFTUE = services_.hasActiveFtue && services_.hasActiveFtue();
    property_->StandardLevelNumber =
        services_.standardLevelNumber ? services_.standardLevelNumber() : level.levelIndex + 1;
}

void BoosterView::Open() {
    // A bar that is already open is left alone; it keeps the same property object, whose values
    // may have just changed.
    if (root_.IsActive(UIElementNames::BoosterScreen)) {
        return;
    }
    auto result = root_.Open(UIElementNames::BoosterScreen, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Booster Panel did not open successfully. Error: " +
                          result.error().message());
    }
}

void BoosterView::Close() {
    // Must come before the active check: during the delay the bar is not open yet, and returning
    // early would let the pending timer open it after the level has gone.
    if (services_.timers && !openingTimer_.empty()) {
        services_.timers->CancelTimer(openingTimer_);
    }
    openingTimer_.clear();
    if (!root_.IsActive(UIElementNames::BoosterScreen)) {
        return;
    }
    auto result = root_.Close(UIElementNames::BoosterScreen);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Booster Panel did not close successfully. Error: " +
                          result.error().message());
    }
}

void BoosterView::OnTryToBuyBooster(const CoreGameplay::Systems::Boosters::BoosterData& booster,
                                    bool isTutorial) {
    // Without a booster system the purchase counts as refused, so the coin offer opens. The haptic
    // pulse follows the press either way.
    const bool sold = services_.boosters && services_.boosters->TryToPurchaseBooster(booster, isTutorial);
    if (services_.haptics) {
        services_.haptics->Trigger(Infrastructure::HapticFeedbackType::LightImpact);
    }
    if (!sold && shopOfferPopupView_) {
        shopOfferPopupView_->OpenPanel("Coin");
    }
}

}  // namespace korvel::Plovets::UI::Views
