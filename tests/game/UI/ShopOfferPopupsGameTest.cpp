// The coin offer and no-ads offer popups in the running game, headless, from the first scene
// and with real pointer events: a booster the player cannot pay for opens the coin offer over a
// level and holds its clock; a pack bought through the test store's sheet is confirmed and
// flown into the top bar exactly once; closing without buying gives the level its clock and
// bar back; the banner's no-ads button opens the no-ads offer, whose no-thanks button waits
// for its delay and whose purchase turns forced ads off.
#include <gtest/gtest.h>

#include <string>

#include "commons/monetization/Ads/AdEvents.h"
#include "engine/core/Object.h"
#include "engine/ui/UiFactory.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Boosters/BoosterContainerUI.h"
#include "game/UI/Elements/Shop/CoinOfferPopup.h"
#include "game/UI/Elements/Shop/NoAdsOfferPopup.h"
#include "game/UI/Elements/Shop/ShopPurchaseCompletedPopup.h"
#include "game/UI/Elements/Shop/StoreDialog.h"
#include "game/UI/Elements/TimeIndicators/ExtraTimeOfferPopup.h"
#include "game/UI/Elements/TopIndicators/TopIndicatorsPanel.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/BoosterScreen.h"
#include "game/UI/Screens/LevelScreen.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UIEvents.h"
#include "game/UI/UiMain.h"
#include "game/UI/Views/Backdrops/BannerBackgroundScreen.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Plovets::CoreGameplay::Systems::Boosters::BoosterType;
using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::UI::Elements::Boosters::BoosterContainerUI;
using korvel::Plovets::UI::Elements::Shop::CoinOfferPopup;
using korvel::Plovets::UI::Elements::Shop::NoAdsOfferPopup;
using korvel::Plovets::UI::Elements::Shop::ShopOfferDisplayElement;
using korvel::Plovets::UI::Elements::Shop::ShopPurchaseCompletedPopup;
using korvel::Plovets::UI::Elements::Shop::StoreDialog;
using korvel::Plovets::UI::Elements::TopIndicators::TopIndicatorsPanel;
namespace Names = korvel::Plovets::UI::UIElementNames;
using game_test::Coins;
using game_test::InTheBookstore;
using game_test::LevelStarted;
using game_test::Open;
using game_test::RunningUiMain;
using game_test::RunningWallet;
using game_test::Shown;
using game_test::ShownView;

// Most tests here read the remaining time to tell whether a popup holds the level, so the level
// must be one with a clock: equal readings mean held, a smaller later reading means running.
constexpr int kTimedLevel = 16;  // 75 seconds, every booster unlocked

// Each test gets its own fixture and so its own game run. The launch helpers bring that run to a
// known state, and the others press real buttons and wait for what should appear. The static
// helpers look their objects up again at each call, which lets a test quit the game and launch it
// again without keeping anything stale.
class ShopOfferPopupsGameTest : public ::testing::Test {
protected:
    // The level manager is dereferenced without a check, so this and Clock() may only be called
    // while a level is up.
    static korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManager& Manager() {
        return *game_test::RunningLevelManager();
    }
    // The value counts down, so "the clock runs" is tested as a later reading being lower than an
    // earlier one.
    static float Clock() { return Manager().GetStageController().TimeController().RemainingTime(); }
    static TopIndicatorsPanel& TopBar() { return *engine::Object::FindObjectOfType<TopIndicatorsPanel>(); }
    static std::string ShownTopCoins() {
        auto* indicator = TopBar().topCoinIndicator.Get();
        return indicator != nullptr && indicator->amountText ? indicator->amountText->text()
                                                             : "(no counter)";
    }

    // A timed level, played, with the shop and the store up and no coins in the wallet.
    void LaunchLevelWithoutCoins() {
        // Returns void because the ASSERT macros can only return from a void function. The helpers
        // that return a reference have to use EXPECT instead.
        run.Launch(kTimedLevel);
        ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
        // The shop and the store are waited for as well as the level, since the tests go on to
        // read prices and buy as soon as this returns.
        ASSERT_TRUE(run.RunUntil([] {
            return LevelStarted() &&
                   ShownView<korvel::Plovets::UI::Screens::BoosterScreen>() != nullptr &&
                   GameSystems::Moneta()->ShopSystem->IsInitialized() &&
                   GameSystems::Moneta()->IAPSystem->IsInitialized();
        }));
        Frames(30);
        auto& wallet = RunningWallet();
        // Removing exactly the current balance leaves zero whatever the game started with. Later
        // checks count on it: a balance of 1000 after buying the small pack can then only come
        // from that pack.
        wallet.RemoveCurrency("coin", wallet.GetCurrencyBalance("coin"), false);
        Frames(2);
    }
    // The bookstore, as its start-up level sends the game there.
    void LaunchInTheBookstore() {
        // Waiting for the home screen as well as the bookstore means the top bar and the counters
        // can be pressed once this returns.
        EXPECT_TRUE(run.LaunchInTheBookstore(5, [] {
            return InTheBookstore() && Open(Names::HomeScreen) &&
                   GameSystems::Moneta()->ShopSystem->IsInitialized();
        }));
        Frames(10);
    }
    static BoosterContainerUI& Booster(BoosterType type) {
        auto* bar = ShownView<korvel::Plovets::UI::Screens::BoosterScreen>();
        // The bar's handles may be empty, so each one is checked before its type is compared.
        for (const auto& handle : bar->boosters) {
            if (handle.Get() != nullptr && handle.Get()->type == type)
                return *handle.Get();
        }
        // A reference is returned, so there is no null to hand back; the throw ends the test with
        // a clear reason instead.
        throw std::logic_error("no such booster button");
    }
    // A booster pressed with too few coins: the coin offer opens.
    CoinOfferPopup& PressABoosterWithoutCoins() {
        // Needs an empty wallet, as LaunchLevelWithoutCoins leaves it; with enough coins the press
        // would not lead to the offer.
        run.Click(Booster(BoosterType::LetterIndicator).buttonImage.Get()->gameObject());
        EXPECT_TRUE(run.RunUntil([] { return ShownView<CoinOfferPopup>() != nullptr; }, 120));
        Frames(20);
        return *engine::Object::FindObjectOfType<CoinOfferPopup>();
    }
    // Finds a tile by its offer's id and only counts it when it is active in the scene, so a
    // hidden tile with the same offer is passed over. Null means the pack is not on show.
    static ShopOfferDisplayElement* Pack(CoinOfferPopup& popup, const std::string& offerId) {
        for (const auto& handle : popup.coinOfferPanel->Tiles()) {
            auto* tile = handle.Get();
            if (tile != nullptr && tile->offer && tile->offer->Id() == offerId &&
                tile->gameObject().activeInHierarchy())
                return tile;
        }
        return nullptr;
    }
    // Presses a tile's price and waits for the test store's sheet.
    StoreDialog& BuyThroughTheStore(ShopOfferDisplayElement& tile) {
        // The price button is found by its name under the tile, so this works for the coin packs
        // and for the no-ads tile alike, as long as that child is called BuyButton.
        run.Click(tile.transform().Find("BuyButton")->gameObject());
        StoreDialog* dialog = nullptr;
        // The lambda writes the sheet it finds into the captured pointer, so the wait's last look
        // also provides the result.
        EXPECT_TRUE(run.RunUntil([&] {
            dialog = ShownView<StoreDialog>();
            return dialog != nullptr;
        }, 120));
        return *dialog;
    }
    // A press on the dim, well above the card.
    void ClickTheDim() {
        using Type = engine::PlatformPointerEvent::Type;
        // On a screen 1000 wide and 2000 high the press lands at 500, 240.
        const float x = static_cast<float>(run.platform.ScreenWidth()) * 0.5f;
        const float y = static_cast<float>(run.platform.ScreenHeight()) * 0.12f;
        // Down and up are queued with a frame between them, so the UI sees the press begin in one
        // frame and end in a later one, as a real tap does.
        run.platform.QueuePointer({Type::Down, x, y, 0});
        Frames(1);
        run.platform.QueuePointer({Type::Up, x, y, 0});
        Frames(2);
    }
    void Frames(int count) { run.Frames(count); }

    game_test::GameRun run;
};

// Follows one purchase from the pressed booster to the landed coins. The clock reading taken under
// the offer is kept for the whole test, so each later comparison covers everything since then, the
// change from one popup to the next included.
TEST_F(ShopOfferPopupsGameTest, ABoosterWithoutCoinsOpensTheCoinOfferWhosePackIsBoughtAndFlown) {
    LaunchLevelWithoutCoins();
    CoinOfferPopup& popup = PressABoosterWithoutCoins();
    EXPECT_TRUE(Open(Names::CoinOfferPopup));
    const float held = Clock();
    Frames(90);
    EXPECT_EQ(Clock(), held) << "the level clock waits for the popup";
    // The level's own bar shows the bottom coin counter and the lives. The offer swaps both for
    // the top coin counter, so the player still sees the balance while buying.
    EXPECT_TRUE(Shown(TopBar().topCoinIndicator.Get())) << "only the coin counter stays";
    EXPECT_FALSE(Shown(TopBar().botCoinIndicator.Get()));
    EXPECT_FALSE(Shown(TopBar().lifeIndicatorUI.Get()));
    ShopOfferDisplayElement* pack = Pack(popup, "coins_small");
    ASSERT_NE(pack, nullptr);
    for (const char* id : {"coins_small", "coins_medium", "coins_large"})
        EXPECT_NE(Pack(popup, id), nullptr) << id;
    EXPECT_EQ(pack->iapCostDisplayElement->costTxt->text(), "USD 1.99");
    ASSERT_TRUE(run.Screenshot("popups-coin-offer"));

    // The sheet and the input blocker are up together until the payment is settled.
    StoreDialog& dialog = BuyThroughTheStore(*pack);
    EXPECT_TRUE(Open(Names::InputBlockerPanel)) << "one purchase at a time";
    game_test::ClickUi(*run.engine, run.platform, *dialog.buyButton);
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ShopPurchaseCompletedPopup); }, 120));
    Frames(20);
    EXPECT_FALSE(Open(Names::CoinOfferPopup)) << "the bought pack closes the offer";
    EXPECT_FALSE(Open(Names::InputBlockerPanel));
    // The wallet is already credited when the confirmation opens, before Claim is pressed.
    // Claiming only plays the flight, which is why the balance is checked for the same 1000 again
    // at the end.
    EXPECT_EQ(Coins(), 1000);
    EXPECT_FALSE(Shown(TopBar().topCoinIndicator.Get())) << "the bar hides for the popup";
    EXPECT_FALSE(Shown(TopBar().botCoinIndicator.Get()));
    EXPECT_EQ(Clock(), held) << "the clock still waits";
    auto* completed = ShownView<ShopPurchaseCompletedPopup>();
    ASSERT_NE(completed, nullptr);
    EXPECT_EQ(completed->messageText->text(), "Ready to claim your purchase");
    ASSERT_TRUE(run.Screenshot("popups-coin-offer-completed"));

    // Claim closes the confirmation and starts the flight. The spawners are looked at two frames
    // after the popup has closed, while the flight is under way.
    run.Click(completed->transform().Find("Card/ClaimButton")->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return !Open(Names::ShopPurchaseCompletedPopup); }, 60));
    Frames(2);
    // The coins fly the way the coin offer gave when it was bought from.
    bool flownFromThePopup = false;
    // A spawner counts when it uses the offer's own settings object and carries the full 1000;
    // entries can be empty and are skipped. The offer is closed by now and its field is still
    // read, so closing must hide the popup and not destroy it.
    for (const auto& spawner : RunningUiMain().GetFeedbackController()->Spawners())
        flownFromThePopup = flownFromThePopup ||
                            (spawner && spawner->Parameters().defaultSettings == popup.coinSpawnerSettings &&
                             spawner->Parameters().totalAmount == 1000);
    EXPECT_TRUE(flownFromThePopup);
    // Either coin counter is accepted as the sign that the bar is returning. The level's own
    // counter is checked further down, once the clock runs.
    ASSERT_TRUE(run.RunUntil([] { return Shown(TopBar().topCoinIndicator.Get()) ||
                                         Shown(TopBar().botCoinIndicator.Get()); }, 120));
    // The coins land one burst at a time; the clock runs again once they are all in.
    ASSERT_TRUE(run.RunUntil([&] { return Clock() < held; }, 900)) << "the clock runs again";
    Frames(30);
    // The counter's text shows that the display caught up with the wallet, and the balance shows
    // that the flight did not pay a second time.
    auto* counter = TopBar().botCoinIndicator.Get();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->amountText->text(), "1000");
    EXPECT_EQ(Coins(), 1000) << "delivered once";
    EXPECT_TRUE(Shown(TopBar().lifeIndicatorUI.Get())) << "the stage's bar is back";
}

// Both ways of closing must end in the same state, so one body runs for each, with a fresh game
// every time.
TEST_F(ShopOfferPopupsGameTest, ClosingTheCoinOfferWithoutBuyingGivesTheLevelItsClockAndBarBack) {
    const struct {
        const char* how;
        bool byTheDim;
    } closes[] = {{"the close button", false}, {"a press on the dim", true}};
    for (const auto& close : closes) {
        SCOPED_TRACE(close.how);
        LaunchLevelWithoutCoins();
        CoinOfferPopup& popup = PressABoosterWithoutCoins();
        const float held = Clock();
        Frames(30);
        // Proves the clock was held before the close, so the drop measured afterwards can only
        // come from closing.
        ASSERT_EQ(Clock(), held);
        if (close.byTheDim)
            ClickTheDim();
        else
            run.Click(popup.transform().Find("Card/CloseButton")->gameObject());
        ASSERT_TRUE(run.RunUntil([] { return !Open(Names::CoinOfferPopup); }, 60));
        Frames(60);
        // The margin asks for real running and not a single step: a clock held at 70.0 must read
        // below 69.5 after the sixty frames.
        EXPECT_LT(Clock(), held - 0.5f) << "the clock runs again";
        // The reverse of the swap made on opening: the bottom counter and the lives return and the
        // top counter goes.
        EXPECT_TRUE(Shown(TopBar().botCoinIndicator.Get()));
        EXPECT_TRUE(Shown(TopBar().lifeIndicatorUI.Get()));
        EXPECT_FALSE(Shown(TopBar().topCoinIndicator.Get()));
        EXPECT_EQ(Coins(), 0);
        // The next pass launches from the first scene again, so this run has to end here.
        run.Quit();
    }
}

// A refused payment must cost nothing and change nothing but the message: the offer stays up for
// another try and goes on holding the level.
TEST_F(ShopOfferPopupsGameTest, ARefusedPaymentShowsTheShopsReasonAndKeepsTheOfferOpen) {
    LaunchLevelWithoutCoins();
    CoinOfferPopup& popup = PressABoosterWithoutCoins();
    StoreDialog& dialog = BuyThroughTheStore(*Pack(popup, "coins_medium"));
    game_test::ClickUi(*run.engine, run.platform, *dialog.cancelButton);
    // The blocker goes away once the refusal has been handled, which makes it the point to wait
    // for before looking at the popup.
    ASSERT_TRUE(run.RunUntil([] { return !Open(Names::InputBlockerPanel); }, 120));
    Frames(10);
    EXPECT_TRUE(Open(Names::CoinOfferPopup));
    EXPECT_FALSE(Open(Names::ShopPurchaseCompletedPopup));
    // Only the presence of a message is checked, so its wording can change without touching this
    // test.
    ASSERT_NE(popup.notificationMsgTxt.Get(), nullptr);
    EXPECT_TRUE(Shown(popup.notificationMsgTxt.Get()));
    EXPECT_FALSE(popup.notificationMsgTxt->text().empty());
    ASSERT_TRUE(run.Screenshot("popups-coin-offer-refused"));
    EXPECT_EQ(Coins(), 0);
    const float held = Clock();
    Frames(30);
    EXPECT_EQ(Clock(), held) << "the offer still holds the clock";
}

// Two offers are stacked here. The coin offer must give back the state it found, which is the
// extra-time offer's, and not the plain level's bar.
TEST_F(ShopOfferPopupsGameTest, OverTheExtraTimeOfferClosingTheCoinOfferLeavesTheBarAndClockToIt) {
    LaunchLevelWithoutCoins();
    // Cutting the clock to a tenth of a second makes the time run out almost at once instead of
    // after the level's full 75 seconds.
    Manager().GetStageController().TimeController().SetRemainingTime(0.1f);
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ExtraTimeOfferPopup); }, 120));
    Frames(10);
    auto* offer = engine::Object::FindObjectOfType<
        korvel::Plovets::UI::Elements::TimeIndicators::ExtraTimeOfferPopup>();
    // With no coins the extra time cannot be paid for, so this press leads to the coin offer.
    run.Click(offer->transform().Find("Card/PurchaseButton")->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::CoinOfferPopup); }, 60));
    Frames(20);
    run.Click(engine::Object::FindObjectOfType<CoinOfferPopup>()
                  ->transform()
                  .Find("Card/CloseButton")
                  ->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return !Open(Names::CoinOfferPopup); }, 60));
    Frames(30);
    EXPECT_TRUE(Open(Names::ExtraTimeOfferPopup));
    // The extra-time offer shows the same reduced bar as the coin offer. If closing restored the
    // level's bar without regard to what lies underneath, the top counter would vanish and the
    // lives would appear.
    EXPECT_TRUE(Shown(TopBar().topCoinIndicator.Get())) << "the extra-time offer's bar stays";
    EXPECT_FALSE(Shown(TopBar().lifeIndicatorUI.Get()));
    // The level must still be in play, neither lost nor left, while the extra-time offer waits for
    // an answer.
    EXPECT_EQ(Manager().State(),
              korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState::Started);
}

// The popup view picks its popup by the offer type's name. A name with no popup must be ignored
// both ways: no popup, no held clock, and no closing of one that belongs to another type.
TEST_F(ShopOfferPopupsGameTest, AnOfferTypeWithoutAPopupOpensAndClosesNothing) {
    LaunchLevelWithoutCoins();
    auto& view = *RunningUiMain().GetShopOfferPopupView();
    const float running = Clock();
    view.OpenPanel("Hammer");
    Frames(30);
    EXPECT_FALSE(Open(Names::CoinOfferPopup));
    EXPECT_FALSE(Open(Names::NoAdsOfferPopup));
    EXPECT_LT(Clock(), running) << "nothing holds the clock";
    view.OpenPanel("Coin");
    Frames(10);
    ASSERT_TRUE(Open(Names::CoinOfferPopup));
    // The coin offer is open, so a close that ignored the name would take it down here.
    view.ClosePanel("Hammer");
    Frames(10);
    EXPECT_TRUE(Open(Names::CoinOfferPopup));
}

TEST_F(ShopOfferPopupsGameTest, TheNoAdsOfferWaitsToOfferNoThanksAndItsPurchaseTurnsForcedAdsOff) {
    LaunchLevelWithoutCoins();
    // The banner's event is raised by hand, so the strip with its no-ads button appears without a
    // real ad.
    korvel::Commons::Monetization::Ads::AdEvents::TriggerBannerShown();
    Frames(5);
    auto* banner = engine::Object::FindObjectOfType<
        korvel::Plovets::UI::Views::Backdrops::BannerBackgroundScreen>();
    ASSERT_NE(banner, nullptr);
    auto& noAdsButton = banner->bannerBGRT.Get()->transform().Find("NoAdsButton")->gameObject();
    bool announced = false;
    // The subscription lasts as long as this variable. It is declared after the flag it writes to,
    // so it is dropped first and the callback never sees a dead flag.
    auto heard = korvel::Plovets::UI::UIEvents::OnNoAdsOfferPopupStatusChanged.SubscribeScoped(
        [&announced](bool open) { announced = open; });

    // Turned down once: the no-thanks button comes after its delay and goes on closing.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        run.Click(noAdsButton);
        ASSERT_TRUE(run.RunUntil([] { return ShownView<NoAdsOfferPopup>() != nullptr; }, 60));
        EXPECT_TRUE(announced);
        auto& popup = *ShownView<NoAdsOfferPopup>();
        const float held = Clock();
        // On the second pass this also shows that the delay starts over, since the button had
        // already been out once.
        EXPECT_FALSE(popup.IsNoThanksShown());
        // The delay must end between 100 and 140 frames after opening. At 60 frames a second that
        // is about 1.7 to 2.3 seconds, on either side of the two it should take.
        Frames(100);
        EXPECT_FALSE(popup.IsNoThanksShown()) << "not before its delay";
        EXPECT_EQ(Clock(), held) << "the level clock waits for the popup";
        Frames(40);
        EXPECT_TRUE(popup.IsNoThanksShown()) << "two seconds after opening";
        // The second opening stays up, since the purchase below is made from it.
        if (opening == 1)
            break;
        ASSERT_TRUE(run.Screenshot("popups-no-ads-offer"));
        run.Click(popup.noThanksButton->transform().gameObject());
        ASSERT_TRUE(run.RunUntil([] { return !Open(Names::NoAdsOfferPopup); }, 60));
        // The event reports closing as well as opening, so a listener can follow the popup through
        // the flag alone.
        EXPECT_FALSE(announced);
        EXPECT_FALSE(popup.IsNoThanksShown());
        Frames(30);
        EXPECT_LT(Clock(), held) << "turned down, the clock runs again";
    }

    auto& popup = *ShownView<NoAdsOfferPopup>();
    ASSERT_NE(popup.noAdsDisplayElement.Get(), nullptr);
    EXPECT_EQ(popup.noAdsDisplayElement->iapCostDisplayElement->costTxt->text(), "USD 3.99");
    // The no-ads tile is the same kind of element as a coin pack, so the purchase takes the same
    // path through the store's sheet.
    StoreDialog& dialog = BuyThroughTheStore(*popup.noAdsDisplayElement.Get());
    game_test::ClickUi(*run.engine, run.platform, *dialog.buyButton);
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ShopPurchaseCompletedPopup); }, 120));
    EXPECT_FALSE(Open(Names::NoAdsOfferPopup));
    // As with coins, the purchase already counts when the confirmation opens; Claim is not needed
    // to turn the ads off.
    EXPECT_TRUE(GameSystems::Moneta()->IAPSystem->IsNoAdsEnabled());
    using Placement = korvel::Commons::Monetization::AttributionAdPlacementType;
    // The rule controller is asked directly, because it decides whether a commercial break may
    // show.
    EXPECT_FALSE(GameSystems::Moneta()->AdRuleController->CanShowAd(Placement::CommercialBreak))
        << "forced ads are off";
    auto* completed = ShownView<ShopPurchaseCompletedPopup>();
    ASSERT_NE(completed, nullptr);
    // Compared with the popup's own field, so the test fixes which message is chosen and not its
    // wording.
    EXPECT_EQ(completed->messageText->text(), completed->noAdsMessage);
    const float held = Clock();
    Frames(30);
    EXPECT_EQ(Clock(), held) << "the clock waits for the confirmation too";
    run.Click(completed->transform().Find("Card/ClaimButton")->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return !Open(Names::ShopPurchaseCompletedPopup); }, 60));
    Frames(60);
    EXPECT_LT(Clock(), held) << "confirmed, the clock runs again";
    EXPECT_TRUE(Shown(TopBar().lifeIndicatorUI.Get()));
}

// The same press on a coin counter leads to different places: the shop tab where the navigation
// bar exists, the offer where it does not. The bookstore shows the top counter and a level the
// bottom one.
TEST_F(ShopOfferPopupsGameTest, TheCoinCounterSendsToTheShopTabInTheBookstoreAndToTheOfferInALevel) {
    // In the bookstore first.
    LaunchInTheBookstore();
    auto* counter = TopBar().topCoinIndicator.Get();
    ASSERT_TRUE(Shown(counter));
    run.Click(counter->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ShopPanel); }, 120));
    EXPECT_FALSE(Open(Names::CoinOfferPopup)) << "the bookstore has the shop tab for it";
    run.Quit();

    // In a level the navigation bar is gone: the coin offer opens over the level.
    game_test::WriteLevelSettings(run.settings.Path());
    LaunchLevelWithoutCoins();
    // The old pointer belongs to the game that has quit, so the counter is looked up again in the
    // new one.
    counter = TopBar().botCoinIndicator.Get();
    ASSERT_TRUE(Shown(counter));
    run.Click(counter->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::CoinOfferPopup); }, 60));
    EXPECT_FALSE(Open(Names::ShopPanel));
}

// The hammer counter marks the bookstore's bar: it must stay through opening and closing, as the
// swap to the reduced bar and back is meant for levels.
TEST_F(ShopOfferPopupsGameTest, InTheBookstoreTheCoinOfferLeavesTheBookstoresBarAlone) {
    LaunchInTheBookstore();
    ASSERT_TRUE(Shown(TopBar().hammerIndicator.Get()));
    // Opened through the view, because in the bookstore a press on the coin counter goes to the
    // shop tab and never to this offer.
    RunningUiMain().GetShopOfferPopupView()->OpenPanel("Coin");
    ASSERT_TRUE(run.RunUntil([] { return ShownView<CoinOfferPopup>() != nullptr; }, 60));
    Frames(10);
    EXPECT_TRUE(Shown(TopBar().hammerIndicator.Get())) << "no level's bar in the bookstore";
    run.Click(engine::Object::FindObjectOfType<CoinOfferPopup>()
                  ->transform()
                  .Find("Card/CloseButton")
                  ->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return !Open(Names::CoinOfferPopup); }, 60));
    Frames(10);
    EXPECT_TRUE(Shown(TopBar().hammerIndicator.Get()));
    EXPECT_TRUE(Shown(TopBar().topCoinIndicator.Get()));
    EXPECT_FALSE(Shown(TopBar().botCoinIndicator.Get())) << "the level's coin counter stays away";
}

// Unlike the test that quits between its two places, this one goes from level to bookstore within
// one run, so the counter's target has to change back by itself.
TEST_F(ShopOfferPopupsGameTest, ALevelLeftByItsHomeButtonSendsTheCoinCounterToTheShopTabAgain) {
    LaunchLevelWithoutCoins();
    auto* screen = engine::Object::FindObjectOfType<korvel::Plovets::UI::Screens::LevelScreen>();
    ASSERT_NE(screen, nullptr);
    run.Click(*screen->returnHomeButton.Get());
    // Both conditions are needed: the flow must have finished loading the bookstore, and its home
    // screen must be up to take the next press. The limit is long because a whole scene change
    // lies in between.
    ASSERT_TRUE(run.RunUntil([] {
        return GameSystems::Flux()->GameFlow() ==
                   korvel::Plovets::Gameflow::GameFlowState::MetaLoaded &&
               Open(Names::HomeScreen);
    }, 1200));
    Frames(30);
    auto* counter = TopBar().topCoinIndicator.Get();
    ASSERT_TRUE(Shown(counter));
    run.Click(counter->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ShopPanel); }, 120));
    EXPECT_FALSE(Open(Names::CoinOfferPopup));
}

}  // namespace
