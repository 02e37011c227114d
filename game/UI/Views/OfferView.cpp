// The offer screen's opening and closing, the rewarded videos' notifications and the two
// offers' commands.
#include "game/UI/Views/OfferView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Monetization::RVType;
using korvel::Commons::Utility::Debug::DebugWrapper;

namespace {

// Passes the home screen's opening and closing on to the view.
class HomeTabFollower final : public korvel::Commons::Sorbel::IUiEventListener {
public:
    // Holds a plain reference: the view owns its follower through homeTab_, so the follower is not
    // meant to be used beyond the view.
    explicit HomeTabFollower(OfferView& view) : view_(view) {}
    // Hears the opening of other elements too, so the id is checked before the view is told.
    void OnElementOpening(const std::string& id) override {
        if (id == UIElementNames::HomeScreen)
            view_.OnHomeScreenOpened();
    }
    void OnElementClosing(const std::string& id) override {
        if (id == UIElementNames::HomeScreen)
            view_.OnHomeScreenClosing();
    }
    void OnSubElementEvent(const std::string&, const std::string&, const std::string&) override {}

private:
    OfferView& view_;
};

}  // namespace

// The feedback and the flights are built from services_, not from the parameter, which has been
// moved from by then. This relies on services_ being declared before them in the class, since
// members are initialised in declaration order.
OfferView::OfferView(korvel::Commons::Sorbel::Sorbel& root, Services services)
    : root_(root),
      services_(std::move(services)),
      feedback_(root, services_.haptics, UIElementNames::OfferScreen,
                "OnOpenGoldOfferPanelCommand"),
      property_(std::make_shared<Screens::OfferScreenProperty>()),
      goldOfferProperty_(std::make_shared<Elements::Offers::GoldOfferPanelProperty>()),
      skipLevelProperty_(std::make_shared<Elements::Offers::SkipLevelPanelProperty>()),
      goldFlights_(services_.createSpawner, services_.topIndicators) {
    SetupProperties();
    // Kept in a member because the root holds its listeners weakly: a local pointer would expire
    // when the constructor returns and the home screen would go unheard.
    homeTab_ = std::make_shared<HomeTabFollower>(*this);
    (void)root_.SubscribeToUiEvents(homeTab_);
    using CoreGameplay::GameplayEvents;
    // The subscription is stored so that it lasts beyond the constructor, as the handler captures
    // this view.
    subscriptions_.push_back(GameplayEvents::OnStageStarted.SubscribeScoped(
        [this](CoreGameplay::LevelType type, int current, int total) {
            OnStageStarted(type, current, total);
        }));
    subscriptions_.push_back(GameplayEvents::OnStageCompleted.SubscribeScoped(
        [this](CoreGameplay::LevelType type, int current, int total) {
            OnStageCompleted(type, current, total);
        }));
}

// Wires the buttons of the screen and both popups to this view's commands. The three properties
// are made once and reused at each opening, so this runs only from the constructor.
void OfferView::SetupProperties() {
    property_->OnOpenGoldOfferPanelCommand = [this] { OnOpenGoldOfferPanelCommand(); };
    property_->OnOpenSkipLevelPanelCommand = [this] { OnOpenSkipLevelPanelCommand(); };
    goldOfferProperty_->OnClosePanelCommand = [this] { OnCloseGoldOfferPanelCommand(); };
    goldOfferProperty_->OnWatchRVCommand = [this] { OnGoldOfferWatchRvCommand(); };
    goldOfferProperty_->OnUpdateCurrencyUICommand = [this](const std::string& currency,
                                                           int amount) {
        OnAddCurrencyCommand(currency, amount);
    };
    goldOfferProperty_->Timers = services_.timers;
    skipLevelProperty_->OnClosePanelCommand = [this] { OnCloseSkipLevelPanelCommand(); };
    skipLevelProperty_->OnWatchRVCommand = [this] { OnSkipLevelWatchRVCommand(); };
    skipLevelProperty_->Timers = services_.timers;
}

// Looks at the button screen alone; an open popup does not count.
bool OfferView::IsOpen() const {
    return root_.IsActive(UIElementNames::OfferScreen, std::nullopt, false);
}

// Does nothing when the screen is already up, so the stage, home tab and menu paths can all call
// it without checking. A failed opening is only logged, and the next such call tries again.
void OfferView::OpenOfferPanel() {
    if (IsOpen())
        return;
    auto result = root_.Open(UIElementNames::OfferScreen, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Offer Panel did not open successfully. Error: " +
                          result.error().message());
    }
}

void OfferView::CloseOfferPanel() {
    if (!IsOpen())
        return;
    auto result = root_.Close(UIElementNames::OfferScreen);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Offer Panel did not close successfully. Error: " +
                          result.error().message());
    }
}

// The level type and stage numbers play no part. In a level of three stages the screen opens at
// each start and closes at each completion.
void OfferView::OnStageStarted(CoreGameplay::LevelType, int, int) {
    OpenOfferPanel();
}

void OfferView::OnStageCompleted(CoreGameplay::LevelType, int, int) {
    CloseOfferPanel();
}

// In a level the home screen is not looked at. Outside one, with the home screen down, nothing
// opens here and OnHomeScreenOpened does it later.
void OfferView::OpenWhereItBelongs() {
    if (property_->InLevel || root_.IsActive(UIElementNames::HomeScreen))
        OpenOfferPanel();
}

void OfferView::OnReturnedToMainMenu() {
    // Must come before OpenWhereItBelongs, which reads this flag: left true, it would open the
    // screen even with the home screen down.
    property_->InLevel = false;
    // Already open from the level: shown again where the menu has it (now, or when the home
    // tab comes up).
    CloseOfferPanel();
    OpenWhereItBelongs();
}

void OfferView::OnObjectSelectionPanelClosed() { OpenWhereItBelongs(); }

void OfferView::OnHomeScreenOpened() {
    if (!property_->InLevel)
        OpenOfferPanel();
}

// Ignored in a level, where the home screen going away must not take the offer buttons with it.
void OfferView::OnHomeScreenClosing() {
    if (!property_->InLevel)
        CloseOfferPanel();
}

// Does not open the screen; the stage start does. The flags are written before the event is
// raised, so a listener that reads the property finds the new state.
void OfferView::LevelStarted() {
    property_->InLevel = true;
    property_->SkipLevelShown = false;
    property_->OnLevelStarted.Raise();
}

// InLevel stays true here and is cleared only by OnReturnedToMainMenu, so home screen events are
// still ignored until then.
void OfferView::LevelDestroying() {
    property_->SkipLevelShown = false;
    property_->OnLevelDestroying.Raise();
    // The offers were made over this level; none stays up over the next screen.
    for (const auto& [id, name] : {std::pair{UIElementNames::GoldOfferPopup, "Gold Offer Panel"},
                                   std::pair{UIElementNames::SkipLevelPopup, "Skip Level Panel"}}) {
        // ClosePopup has no check of its own, so a popup that is not up is skipped here.
        if (root_.IsActive(id, std::nullopt, false))
            ClosePopup(id, name);
    }
}

void OfferView::ShowGoldOfferActiveButton() {
    property_->GoldOfferActive = true;
    property_->GoldOfferRemainingTime = 0.0f;
    property_->OnShowGoldOfferActiveButton.Raise();
}

// Reporting a time also marks the offer as not active, even when the time is 0. Only
// ShowGoldOfferActiveButton makes it active again.
void OfferView::UpdateGoldOfferRemainingTime(float remainingTime) {
    property_->GoldOfferActive = false;
    property_->GoldOfferRemainingTime = remainingTime;
    property_->OnGoldOfferRemainingTimeUpdated.Raise(remainingTime);
}

void OfferView::ShowSkipLevelButton() {
    property_->SkipLevelShown = true;
    property_->OnShowSkipLevelButton.Raise();
}

// The amount is kept twice, for the popup and for the button screen. The payout reads the popup's
// copy, so both must be set together.
void OfferView::SetGoldOfferGoldAmount(int goldAmount) {
    goldOfferProperty_->GoldAmount = goldAmount;
    property_->GoldAmount = goldAmount;
}

// The commands of both popups share this one feedback, whichever button was pressed.
void OfferView::PlayHapticFeedback() const {
    feedback_.Play();
}

// Wraps a handler so that it can outlive the view. The weak pointer expires with self_, and the
// destructor nulls the pointer it leads to; either check drops a late answer.
std::function<void(bool)> OfferView::Answer(void (OfferView::*handler)(bool)) {
    return [weak = std::weak_ptr<OfferView*>(self_), handler](bool success) {
        auto self = weak.lock();
        if (self && *self)
            ((**self).*handler)(success);
    };
}

// A repeated press while the popup is up does nothing. The name serves only the log text.
void OfferView::OpenPopup(const char* id,
                          std::shared_ptr<korvel::Commons::Sorbel::IUiProperty> property,
                          const char* name) {
    if (root_.IsActive(id, std::nullopt, false))
        return;
    auto result = root_.Open(id, std::move(property));
    if (!result.IsSuccess()) {
        DebugWrapper::Log(std::string(name) + " did not open successfully. Error: " +
                          result.error().message());
    }
}

void OfferView::ClosePopup(const char* id, const char* name) {
    auto result = root_.Close(id);
    if (!result.IsSuccess()) {
        DebugWrapper::Log(std::string(name) + " did not close successfully. Error: " +
                          result.error().message());
    }
}

void OfferView::OnOpenGoldOfferPanelCommand() {
    PlayHapticFeedback();
    OpenPopup(UIElementNames::GoldOfferPopup, goldOfferProperty_, "Gold Offer Panel");
}

// Without a video service the answer is a failure at once, so the popup still gets its OnRVWatched
// event.
void OfferView::OnGoldOfferWatchRvCommand() {
    PlayHapticFeedback();
    if (services_.watchRewardedVideo)
        services_.watchRewardedVideo(RVType::GoldOffer, Answer(&OfferView::OnGoldOfferRVWatched));
    else
        OnGoldOfferRVWatched(false);
}

// After a failure the popup hears the answer and this method leaves it open, with nothing paid.
// After a success with a GoldAmount of 50, the popup closes, 50 is passed to the wallet, the same
// 50 is held back on the top bar and a flight for 50 starts.
void OfferView::OnGoldOfferRVWatched(bool success) {
    // The popup first: it resets before it closes.
    goldOfferProperty_->OnRVWatched.Raise(success);
    if (!success)
        return;
    OnCloseGoldOfferPanelCommand();
    const int amount = goldOfferProperty_->GoldAmount;
    // An amount that is zero or negative pays nothing and starts no flight, though the popup has
    // already closed.
    if (amount <= 0)
        return;
    if (services_.addCurrency)
        services_.addCurrency(Coin, amount);
    // Comes before the flight starts, so the bar already knows what is still on its way when the
    // icons set off.
    if (services_.topIndicators)
        services_.topIndicators->SetMissingCurrencyForAnimation(Coin, amount);
    goldFlights_.PlayCoinFlight(amount, goldOfferProperty_->CoinsPerIcon,
                                goldOfferProperty_->CoinSpawnPoint);
}

void OfferView::OnCloseGoldOfferPanelCommand() {
    PlayHapticFeedback();
    ClosePopup(UIElementNames::GoldOfferPopup, "Gold Offer Panel");
}

void OfferView::OnAddCurrencyCommand(const std::string&, int) {
    // The gold offer's landings are counted in by its flight: nothing to do here.
}

void OfferView::OnOpenSkipLevelPanelCommand() {
    PlayHapticFeedback();
    OpenPopup(UIElementNames::SkipLevelPopup, skipLevelProperty_, "Skip Level Panel");
}

void OfferView::OnSkipLevelWatchRVCommand() {
    PlayHapticFeedback();
    if (services_.watchRewardedVideo)
        services_.watchRewardedVideo(RVType::SkipLevel, Answer(&OfferView::OnSkipLevelRVWatched));
    else
        OnSkipLevelRVWatched(false);
}

// Pays nothing itself. The popup hears either answer, and only a success closes it.
void OfferView::OnSkipLevelRVWatched(bool success) {
    skipLevelProperty_->OnRVWatched.Raise(success);
    if (success)
        OnCloseSkipLevelPanelCommand();
}

void OfferView::OnCloseSkipLevelPanelCommand() {
    PlayHapticFeedback();
    ClosePopup(UIElementNames::SkipLevelPopup, "Skip Level Panel");
}

}  // namespace korvel::Plovets::UI::Views
