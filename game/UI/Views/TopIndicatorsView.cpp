// The top bar's bookkeeping and commands.
#include "game/UI/Views/TopIndicatorsView.h"

#include <algorithm>
#include <cmath>

#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"
#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/Views/PlayerLivesView.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;
namespace TopIndicators = Elements::TopIndicators;

namespace {
// The in-flight amount never leaves [0, 2^31].
constexpr float kMaxMissing = 2147483648.0f;
}  // namespace

// Keeps the top bar's figures in step with the wallet and the lives system, and passes changes to
// the panel through property_. Wallet events store totals per currency, reward animations reserve
// part of a total and give it back as pieces land, and Shown turns both into the displayed number.
// The level calls move two flags, onMetaScene_ and isPlayingLevel_, which are never both true and
// decide what a currency button does. Create must be used rather than the constructor alone, since
// it also subscribes the view.
std::shared_ptr<TopIndicatorsView> TopIndicatorsView::Create(
    korvel::Commons::Sorbel::Sorbel& root, std::weak_ptr<PlayerLivesView> playerLivesView,
    std::shared_ptr<IShopOfferPopupView> shopOfferPopupView,
    std::shared_ptr<IShopNavigation> navigationView, Services services) {
    auto view = std::make_shared<TopIndicatorsView>(root, std::move(playerLivesView),
                                                    std::move(shopOfferPopupView),
                                                    std::move(navigationView), std::move(services));
    // Subscribing needs shared_from_this, which works only once a shared_ptr owns the object, so
    // it cannot be done in the constructor.
    view->Subscribe();
    return view;
}

TopIndicatorsView::TopIndicatorsView(korvel::Commons::Sorbel::Sorbel& root,
                                     std::weak_ptr<PlayerLivesView> playerLivesView,
                                     std::shared_ptr<IShopOfferPopupView> shopOfferPopupView,
                                     std::shared_ptr<IShopNavigation> navigationView,
                                     Services services)
    : root_(root),
      playerLivesView_(std::move(playerLivesView)),
      shopOfferPopupView_(std::move(shopOfferPopupView)),
      navigationView_(std::move(navigationView)),
      services_(std::move(services)),
      feedback_(root, services_.haptics, UIElementNames::TopIndicatorsPanel, ""),
      property_(std::make_shared<TopIndicators::TopIndicatorsPanelProperty>()) {
    // The property is shared but these callbacks hold a plain this, so they may be run only while
    // the view lives.
    property_->OnShowLivesPopupPanelCommand = [this] { OnShowLivesPopupPanelCommand(); };
    property_->OnCurrencyIndicatorButton = [this](const std::string& id) {
        OnCurrencyIndicatorButton(id);
    };
    property_->Wallet = services_.wallet;
    property_->Timers = services_.timers;
    property_->HasActiveFtue = services_.hasActiveFtue;
}

void TopIndicatorsView::Subscribe() {
    if (services_.lives) {
        services_.lives->RegisterLifeTimeListeners(shared_from_this());
        livesChanged_ = services_.lives->OnPlayerLivesUpdated.SubscribeScoped([this](int) {
            UpdateProperties();
            property_->TriggerPropertyUpdated();
        });
    }
    // The wallet event is static, so changes are heard even when services_.wallet is null. Both
    // subscriptions are declared after the maps and the property, and members are destroyed in
    // reverse order, so they go before the data their handlers use.
    walletChanged_ =
        korvel::Commons::MultipleCurrencySystem::MultipleCurrencySystem::OnCurrencyAmountChanged
            .SubscribeScoped([this](const std::string& id, int total, int change) {
                OnWalletChanged(id, total, change);
            });
}

int TopIndicatorsView::Shown(int total, float missing) {
    // With a total of 100 and 33.5 in flight the difference is 66.5, shown as 66; with 34.5 it is
    // 65.5, also shown as 66. A float holds every whole number only up to 16777216, so larger
    // totals can be slightly off.
    const float difference = static_cast<float>(total) - missing;
    // nearbyint rounds ties to even under the default rounding mode.
    return static_cast<int>(std::nearbyint(difference));
}

void TopIndicatorsView::UpdateProperties() {
    auto& lives = services_.lives;
    // Until the lives system is ready, the property keeps the figures it already has.
    if (!lives || !lives->IsInitialized()) {
        return;
    }
    property_->CurrentLives = lives->CurrentLives();
    property_->MaxLives = lives->MaxLives();
    property_->RemainingTimeForNextLife = static_cast<int>(lives->TimerRemainingSeconds());
    property_->HasInfiniteLives = lives->InfiniteLivesModeActive();
    property_->InfiniteLivesTime = static_cast<int>(lives->InfiniteLivesTime());
}

void TopIndicatorsView::OpenPanel() {
    if (IsActive()) {
        return;
    }
    // Filled before the open, so the panel starts from current lives figures.
    UpdateProperties();
    auto result = root_.Open(UIElementNames::TopIndicatorsPanel, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Top Indicator did not open successfully. Error: " +
                          result.error().message());
    }
}

void TopIndicatorsView::ClosePanel() {
    if (!IsActive()) {
        return;
    }
    auto result = root_.Close(UIElementNames::TopIndicatorsPanel);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Top Indicator did not close successfully. Error: " +
                          result.error().message());
    }
}

bool TopIndicatorsView::IsActive() const {
    return root_.IsActive(UIElementNames::TopIndicatorsPanel);
}

void TopIndicatorsView::LevelStarted(const CoreGameplay::LevelParameters& level) {
    onMetaScene_ = false;
    isPlayingLevel_ = true;
    // Kept for StageStarted, which runs without parameters and needs the level index.
    levelParameters_ = level;
    // Emptied before the indicators are told to update, so amounts still flying from earlier no
    // longer lower what MissingCurrency reports.
    missingCurrenciesForAnimation_.clear();
    UpdateProperties();
    property_->TriggerUpdateCurrencyIndicators();
    CloseAllIndicators();
}

void TopIndicatorsView::StageStarted() {
    CloseAllIndicators();
    // levelIndex is one less than the level number. If coins start at level 3, index 1 gives 2 and
    // hides the counter, while index 2 gives 3 and shows it.
    property_->TriggerBotCoinIndicatorStatusChanged(levelParameters_.levelIndex + 1 >=
                                                    services_.levelNumberToStartEarningCoin);
    // The game has no main menu yet, so the level is where the lives popup is reached: the
    // lives counter (with its plus button) stays in sight while a stage is played.
    property_->TriggerLifeIndicatorStatusChanged(true);
}

void TopIndicatorsView::StageCompleted() {
    // The level itself goes on, so the flags, the level parameters and the amounts in flight stay
    // as they are for the next StageStarted.
    CloseAllIndicators();
}

void TopIndicatorsView::LevelResulting() {
    onMetaScene_ = false;
    // With both flags off, currency buttons do nothing during the results. Amounts in flight are
    // not cleared here, unlike at the level's start and end, so landings during this phase still
    // count.
    isPlayingLevel_ = false;
    OpenPanel();
    property_->TriggerLevelResulting();
}

void TopIndicatorsView::LevelDestroying() {
    onMetaScene_ = false;
    isPlayingLevel_ = false;
    missingCurrenciesForAnimation_.clear();
    CloseAllIndicators();
}

void TopIndicatorsView::OnReturnedToMainMenu() {
    onMetaScene_ = true;
    isPlayingLevel_ = false;
    missingCurrenciesForAnimation_.clear();
    UpdateProperties();
    // The panel is opened before the trigger, so a bar that was closed is already up when it is
    // told about the main menu.
    OpenPanel();
    property_->TriggerReturnedToMainMenu();
}

void TopIndicatorsView::CloseAllIndicators() {
    property_->TriggerCoinIndicatorStatusChanged(false);
    property_->TriggerHammerIndicatorStatusChanged(false);
    property_->TriggerRVIndicatorStatusChanged(false);
    property_->TriggerLifeIndicatorStatusChanged(false);
    property_->TriggerBotCoinIndicatorStatusChanged(false);
}

void TopIndicatorsView::OpenTopCoinIndicatorOnly() {
    OpenPanel();
    // Everything is switched off before the coin counter is switched on; the other order would
    // hide it too.
    CloseAllIndicators();
    property_->TriggerCoinIndicatorStatusChanged(true);
}

void TopIndicatorsView::OpenBotCoinIndicator() {
    property_->TriggerBotCoinIndicatorStatusChanged(true);
}

void TopIndicatorsView::ToggleHammerIndicator(bool active) {
    property_->TriggerHammerIndicatorStatusChanged(active);
}

void TopIndicatorsView::ToggleCoinIndicator(bool active) {
    property_->TriggerCoinIndicatorStatusChanged(active);
}

void TopIndicatorsView::LevelSuccessScreenClosed() {
    // Ends any unfinished flight: pieces that land after this find no entry and no longer change
    // the number.
    missingCurrenciesForAnimation_.clear();
    property_->TriggerUpdateCurrencyIndicators();
}

int TopIndicatorsView::Total(const std::string& currency) const {
    // A total not heard of yet counts as 0: every caller adds to the wallet first.
    auto found = currencies_.find(currency);
    return found != currencies_.end() ? found->second : 0;
}

float TopIndicatorsView::MissingCurrency(const std::string& currency) const {
    auto found = missingCurrenciesForAnimation_.find(currency);
    return found != missingCurrenciesForAnimation_.end() ? found->second : 0.0f;
}

void TopIndicatorsView::OnWalletChanged(const std::string& currency, int total, int change) {
    // The new total comes from the event, since currencies_ still holds the old one at this point.
    // Whatever is in flight stays hidden, so a total going from 100 to 150 with 20 missing shows
    // 130.
    property_->TriggerTotalCurrencyUpdated(currency, Shown(total, MissingCurrency(currency)),
                                           change);
    currencies_[currency] = total;
}

void TopIndicatorsView::SetMissingCurrencyForAnimation(const std::string& currency,
                                                       int missingAmount) {
    // A first reservation creates the entry at 0 and later ones add up, so 30 and then 20 leave 50
    // in flight. After the wallet has gone from 100 to 150, that brings the bar back to 100 until
    // the pieces land. The clamp keeps a negative amount from pushing the entry below 0.
    float& missing = missingCurrenciesForAnimation_[currency];
    missing = std::clamp(missing + static_cast<float>(missingAmount), 0.0f, kMaxMissing);
    property_->TriggerTotalCurrencyUpdated(currency, Shown(Total(currency), missing), 0);
}

void TopIndicatorsView::CurrencyMovedToTopIndicator(const std::string& currency, float amount) {
    property_->TriggerCurrencyMovedToTopIndicator(currency);
    UpdateMissingCurrencyForAnimation(currency, amount);
}

void TopIndicatorsView::UpdateMissingCurrencyForAnimation(const std::string& currency,
                                                          float amount) {
    auto found = missingCurrenciesForAnimation_.find(currency);
    // A landing without a reservation is ignored, because its amount is already part of the shown
    // total.
    if (found == missingCurrenciesForAnimation_.end()) {
        return;
    }
    const int total = Total(currency);
    const int before = Shown(total, found->second);
    // A piece larger than the rest is cut off at 0, so with 3 missing a landing of 5 cannot lift
    // the bar above the wallet total.
    found->second = std::clamp(found->second - amount, 0.0f, kMaxMissing);
    const int after = Shown(total, found->second);
    // The change is the difference of two rounded figures rather than the amount, so the reported
    // steps add up to what the bar shows. With a total of 10 and 1 missing, two landings of 0.5 go
    // from 9 to 10 and then stay at 10, reporting 1 and 0.
    property_->TriggerTotalCurrencyUpdated(currency, after, after - before);
}

void TopIndicatorsView::UpdateLivesIndicatorForAnimation(int lives) {
    property_->TriggerUpdateLivesIndicator(lives);
}

void TopIndicatorsView::OnLifeMovedToTopIndicator(int currentLives) {
    property_->TriggerLifeMovedToTopIndicator(currentLives);
}

void TopIndicatorsView::OnInfiniteLiveMovedToTopIndicator() {
    property_->TriggerInfiniteLiveMovedToTopIndicator();
}

void TopIndicatorsView::OnRemainingTimeUpdatedForNextHealth(int seconds) {
    // Stored as well as triggered, so the property still has the latest time when the panel is
    // next opened.
    property_->RemainingTimeForNextLife = seconds;
    property_->TriggerRemainingTimeUpdatedForNextHealth(seconds);
}

void TopIndicatorsView::OnInfiniteLivesStateUpdated(bool active) {
    property_->HasInfiniteLives = active;
    property_->TriggerPropertyUpdated();
}

void TopIndicatorsView::OnInfiniteLivesTimeUpdated(int seconds) {
    property_->InfiniteLivesTime = seconds;
    property_->TriggerInfiniteLivesTimeUpdated(seconds);
}

void TopIndicatorsView::OnShowLivesPopupPanelCommand() {
    feedback_.Play();
    // The lives view is only weakly held; once it is gone, the button gives its feedback and opens
    // nothing.
    if (auto lives = playerLivesView_.lock()) {
        lives->TryToOpenPanel();
    }
}

void TopIndicatorsView::OnCurrencyIndicatorButton(const std::string& currencyId) {
    // In the main menu the shop opens at the pressed currency's section. In a level the offer
    // popup is opened with "Coin" whichever currency was pressed. Outside both, a press gives no
    // feedback either.
    if (onMetaScene_) {
        feedback_.Play();
        if (navigationView_) {
            navigationView_->OpenSpecificSectionInShopPanel(currencyId);
        }
    } else if (isPlayingLevel_) {
        feedback_.Play();
        if (shopOfferPopupView_) {
            shopOfferPopupView_->OpenPanel("Coin");
        }
    }
}

}  // namespace korvel::Plovets::UI::Views
