// The bookstore's right side bar in the running game, headless, from the first scene and with
// real pointer events: past its level the piggy bank's button stands on the bar and opens its
// panel, which shows the bank's coins and, once it is full, offers the buy-out (which the
// desktop's missing store refuses with its message); the cash register's button appears when
// its section is completed, opens its popup and pays its coins.
#include <gtest/gtest.h>

#include <string>

#include "commons/monetization/Ads/AdEvents.h"
#include "commons/piggybanksystem/Ui/PiggyBankPanel.h"
#include "engine/core/Object.h"
#include "engine/ui/UiFactory.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Metagame/MetaFeature.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Shop/StoreDialog.h"
#include "game/UI/PiggyBank/PiggyBankButton.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/HomeScreen.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "game/UI/Views/Backdrops/BannerBackgroundScreen.h"
#include "game/UI/Views/IdleCoin/IdleCoinGeneratorButton.h"
#include "game/UI/Views/IdleCoin/IdleCoinGeneratorPanel.h"
#include "game/UI/Views/ItemEdit/EditModeSelectionOverlay.h"
#include "game/UI/Views/ItemEdit/EditModeUnlockWarningDialog.h"
#include "game/UI/Views/ItemEdit/MetaItemEditButton.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Commons::PiggyBankSystem::PiggyBankState;
using korvel::Commons::PiggyBankSystem::Ui::PiggyBankPanel;
using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::UI::PiggyBank::PiggyBankButton;
using korvel::Plovets::UI::Elements::Shop::StoreDialog;
using korvel::Plovets::UI::Views::IdleCoin::IdleCoinGeneratorButton;
using korvel::Plovets::UI::Views::IdleCoin::IdleCoinGeneratorPanel;
using korvel::Plovets::UI::Views::ItemEdit::EditModeUnlockWarningDialog;
using korvel::Plovets::UI::Views::ItemEdit::MetaItemEditButton;
namespace Names = korvel::Plovets::UI::UIElementNames;
using game_test::Coins;
using game_test::InTheBookstore;
using game_test::Open;
using game_test::TextOf;

// Launch brings each test to the bookstore with the right bar open, and the rest are short forms
// for finding, pressing and waiting. A test that needs other settings must write them before
// calling Launch.
class SideMenuGameTest : public ::testing::Test {
protected:
    // Level 41, in the bookstore; debugging: the item edit is open whatever the progress.
    void Launch(bool editDebugging = false) {
        // Patched before the game starts, and on every launch, so the edit mode's debugging flag
        // is known whatever the settings file held.
        game_test::PatchSettings(run.settings.Path() / "WidgetSystemParameters.json",
                                 [editDebugging](nlohmann::json& json) {
                                     json["itemEditSettings"]["IsDebugging"] = editDebugging;
                                 });
        // Waits for the right bar only; tests that use the left one wait for it themselves.
        ASSERT_TRUE(run.LaunchInTheBookstore(
            40, [] { return InTheBookstore() && Open(Names::RightSideMenuPanel); }));
        Frames(10);
    }
    template <class T>
    static T* Find() {
        // Gives null when nothing is found, which one test uses to show that a button does not
        // exist yet.
        return engine::Object::FindObjectOfType<T>();
    }
    void Click(engine::GameObject& part) { run.Click(part); }
    // An empty handle fails the test here with a message instead of crashing; otherwise the press
    // goes through the overload above.
    void Click(const engine::Handle<engine::Button>& button) {
        ASSERT_NE(button.Get(), nullptr);
        Click(button.Get()->gameObject());
    }
    void Frames(int count) { run.Frames(count); }
    void Screenshot(const std::string& name) { EXPECT_TRUE(run.Screenshot(name)); }

    game_test::GameRun run;
};

// Takes the bank from partly filled to full, refuses the buy-out once and then accepts it. The
// refusal comes first to show that it leaves the bank ready for the second try.
TEST_F(SideMenuGameTest, ThePiggyBankButtonOpensItsPanelAndAFullBankIsBoughtOutOnTheStoreSheet) {
    Launch();
    auto& bank = *GameSystems::Moneta()->PiggyBankSystem;
    ASSERT_EQ(bank.State(), PiggyBankState::Collecting);
    ASSERT_TRUE(bank.TryToAddCurrency("coin", 6000));  // a level's coins: 1200 kept
    auto* button = Find<PiggyBankButton>();
    ASSERT_NE(button, nullptr) << "the bank asked for its button on the right bar";
    EXPECT_TRUE(button->gameObject().activeInHierarchy());
    EXPECT_EQ(TextOf(button->stateText), "Collecting...");
    // 1200 saved out of 2000 fills the image to 0.6.
    EXPECT_FLOAT_EQ(button->fillImage.Get()->fillAmount(), 0.6f);
    Frames(2);
    Screenshot("side-bar");

    Click(button->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::PiggyBankPanel); }, 60));
    Frames(30);
    auto* panel = Find<PiggyBankPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->rewardsText), "1200 / 2000 Coins\nCollecting...");
    // The buy-out can only be pressed when the bank is full.
    EXPECT_FALSE(panel->purchaseButton.Get()->IsInteractable());
    Screenshot("piggy-bank-panel");

    // Full while the panel is up: the buy-out is offered and sold on the store's sheet.
    ASSERT_TRUE(bank.TryToAddCurrency("coin", 6000));
    // The second deposit would bring the bank to 2400, but it stops at its limit of 2000. The open
    // panel must follow the change without being opened again.
    EXPECT_EQ(bank.State(), PiggyBankState::Full);
    EXPECT_EQ(TextOf(panel->rewardsText), "2000 / 2000 Coins\nFull!");
    EXPECT_TRUE(panel->purchaseButton.Get()->IsInteractable());
    // Read after both deposits, so the differences below come from the buy-out alone.
    const int before = Coins();
    // An object that is found but inactive counts as no sheet, so the same lambda serves to wait
    // for the sheet's opening and its closing. It is looked up anew at each call.
    auto sheet = [] {
        auto* dialog = engine::Object::FindObjectOfType<StoreDialog>();
        return dialog != nullptr && dialog->gameObject().activeInHierarchy() ? dialog : nullptr;
    };
    // Turned down on the sheet: nothing is paid and the bank stays full.
    Click(panel->purchaseButton);
    ASSERT_TRUE(run.RunUntil([&] { return sheet() != nullptr; }, 60));
    EXPECT_EQ(TextOf(sheet()->productLabel), "Piggy Bank");
    Click(sheet()->cancelButton);
    ASSERT_TRUE(run.RunUntil([&] { return sheet() == nullptr; }, 60));
    Frames(10);
    // The reason appears on the bank's own panel, which stays open below the sheet.
    EXPECT_EQ(TextOf(panel->notificationMsgTxt), "Payment Failed");
    EXPECT_TRUE(Open(Names::PiggyBankPanel)) << "a refused buy leaves the panel open";
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(bank.State(), PiggyBankState::Full);
    Screenshot("piggy-bank-full");
    EXPECT_EQ(TextOf(button->stateText), "Full!");
    // The first of the objects switched on for a full bank stands for the group, so the list must
    // not be empty.
    EXPECT_TRUE(button->objectsToActivateOnReady.front().Get()->activeSelf());

    // Bought on the sheet: the saved coins are paid and the bank starts again.
    Click(panel->purchaseButton);
    ASSERT_TRUE(run.RunUntil([&] { return sheet() != nullptr; }, 60));
    Click(sheet()->buyButton);
    // The full 2000 saved coins reach the wallet, waited for since the payment takes some frames
    // to go through.
    ASSERT_TRUE(run.RunUntil([&] { return Coins() == before + 2000; }, 120));
    // Only leaving the full state is required; which state follows is left open.
    EXPECT_NE(bank.State(), PiggyBankState::Full);
    // The panel may or may not have closed itself after the sale, so its close button is pressed
    // only if it is still up.
    if (Open(Names::PiggyBankPanel)) {
        auto* close = panel->transform().Find("Card/CloseButton");
        ASSERT_NE(close, nullptr);
        Click(close->gameObject());
    }
    EXPECT_TRUE(run.RunUntil([] { return !Open(Names::PiggyBankPanel); }, 120));
}

// The register's button does not exist until its section is done. From then on it is ready at
// once, pays its coins and starts a new countdown.
TEST_F(SideMenuGameTest, TheCashRegisterAppearsWithItsSectionAndPaysFromItsPopup) {
    Launch();
    auto& generator = *GameSystems::Meta()->IdleCoinGenerator;
    EXPECT_EQ(Find<IdleCoinGeneratorButton>(), nullptr) << "no register before its section";
    // No frame runs between this call and the checks below, so completing the section must make
    // the register ready and create its button right away.
    GameSystems::Meta()->Bookstore->ForceCompleteCurrentSection(true);
    ASSERT_TRUE(generator.IsReadyToCollect());
    auto* button = Find<IdleCoinGeneratorButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(TextOf(button->remainingTimeText), "Ready!");

    Click(button->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::IdleCoinGeneratorPanel); }, 60));
    Frames(30);
    auto* panel = Find<IdleCoinGeneratorPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->rewardText), "100 / 100 Coins\nFull!\n");
    EXPECT_EQ(TextOf(panel->watchRVButtonText), "Collect x2");
    EXPECT_TRUE(panel->collectCoinButton.Get()->IsInteractable());
    Screenshot("cash-register-panel");

    // The plain collect button is used and not the doubled one, so exactly the 100 coins shown on
    // the panel are expected.
    const int before = Coins();
    Click(panel->collectCoinButton);
    ASSERT_TRUE(run.RunUntil([] { return !Open(Names::IdleCoinGeneratorPanel); }, 120));
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_FALSE(generator.IsReadyToCollect());
    // The frames let the countdown drop below four full hours. At 14400 seconds the text would be
    // "4h"; two seconds later it is "3h 59m 58s", so its first two characters are "3h".
    Frames(90);
    EXPECT_EQ(TextOf(button->remainingTimeText).substr(0, 2), "3h") << "a new fill of four hours";
    Screenshot("cash-register-filling");
}

// Launch is called without debugging, so the edit button stays locked and its press brings the
// warning instead of the edit mode.
TEST_F(SideMenuGameTest, TheLockedEditButtonExplainsWhatUnlocksIt) {
    // The warning names the section the settings ask for, by the name the bookstore shows.
    const auto widgetFile = run.settings.Path() / "WidgetSystemParameters.json";
    auto widgetSettings = engine::JsonSettingsReader::ParseFile(widgetFile);
    // The settings hold the section's key while the dialog must show its name, so Section_3 has to
    // come out as The Children's Nook.
    widgetSettings["itemEditSettings"]["SectionToCompleteForEditToActivate"] = "Section_3";
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete when Launch patches it and the game reads it.
    std::ofstream(widgetFile) << widgetSettings.dump(2);
    Launch();
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::LeftSideMenuPanel); }, 60));
    Frames(5);
    auto* button = Find<MetaItemEditButton>();
    ASSERT_NE(button, nullptr) << "the left bar holds the edit button";
    Click(button->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return Open("EditModeUnlockWarningDialog"); }, 60));
    Frames(20);
    auto* dialog = Find<EditModeUnlockWarningDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(TextOf(dialog->titleDisplay), "Not there yet.");
    EXPECT_EQ(TextOf(dialog->contentDisplay),
              "You must complete The Children's Nook to unlock item edit mode.");
    EXPECT_FALSE(GameSystems::Meta()->Bookstore->IsEditModeOn());
    Screenshot("edit-warning");
}

// The debugging flag opens the edit mode without the section being completed. The button and the
// strip take turns: entering hides the button, and closing the strip brings it back.
TEST_F(SideMenuGameTest, TheEditButtonEntersTheEditModeAndItsStripLeavesIt) {
    Launch(true);
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::LeftSideMenuPanel); }, 60));
    Frames(5);
    auto* button = Find<MetaItemEditButton>();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->gameObject().activeInHierarchy());
    Click(button->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return Open("EditModeSelectionOverlay"); }, 60));
    EXPECT_TRUE(GameSystems::Meta()->Bookstore->IsEditModeOn());
    EXPECT_FALSE(button->gameObject().activeSelf()) << "hidden while the edit mode runs";
    Frames(20);
    Screenshot("edit-mode");
    auto* strip = engine::Object::FindObjectOfType<korvel::Plovets::UI::Views::ItemEdit::EditModeSelectionOverlay>();
    ASSERT_NE(strip, nullptr);
    // The bookstore has the screen; the strip stands along its bottom edge.
    EXPECT_FALSE(Open(Names::HomeScreen));
    EXPECT_FALSE(Open(Names::NavigationBarPanelName));
    auto* card = strip->transform().Find("Card");
    ASSERT_NE(card, nullptr);
    // Corner 1 is on the card's top edge, and y grows upward from the bottom of the screen. On a
    // screen 2000 high the top must lie below 500, which keeps the strip in the lowest quarter.
    const auto corners = engine::UiFactory::RectOf(card->gameObject()).GetWorldCorners();
    EXPECT_LT(corners[1].y, run.platform.ScreenHeight() * 0.25f) << "top " << corners[1].y;
    auto* close = strip->transform().Find("Card/CloseButton");
    ASSERT_NE(close, nullptr);
    Click(close->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return !Open("EditModeSelectionOverlay"); }, 60));
    EXPECT_FALSE(GameSystems::Meta()->Bookstore->IsEditModeOn());
    EXPECT_TRUE(button->gameObject().activeSelf()) << "shown again once the edit mode ends";
}

// Goes into a level by the play button, as a player would, because the banner's strip and the
// closing of the side bars belong to the level.
TEST_F(SideMenuGameTest, ALevelsBannerStandsOnItsStripWhoseButtonOffersNoAdsAndTheBarsClose) {
    Launch();
    auto* play = Find<korvel::Plovets::UI::Screens::HomeScreen>()->transform().Find("PlayButton");
    ASSERT_NE(play, nullptr);
    Click(play->gameObject());
    // There is no level manager until the level has loaded, so the pointer is checked before its
    // state is read.
    ASSERT_TRUE(run.RunUntil([] {
        auto* manager = game_test::RunningLevelManager();
        return manager != nullptr &&
               manager->State() ==
                   korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState::Started;
    }, 600));
    EXPECT_FALSE(Open(Names::RightSideMenuPanel)) << "the bars close for a level";
    EXPECT_FALSE(Open(Names::LeftSideMenuPanel));
    // The ad unit reports its banner up.
    korvel::Commons::Monetization::Ads::AdEvents::TriggerBannerShown();
    Frames(5);
    auto* screen = Find<korvel::Plovets::UI::Views::Backdrops::BannerBackgroundScreen>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->bannerBGRT.Get(), nullptr);
    // Active in the hierarchy means that the strip and all its parents are on, so it can really be
    // seen and pressed.
    EXPECT_TRUE(screen->bannerBGRT.Get()->gameObject().activeInHierarchy());
    Screenshot("banner-backdrop");
    auto* noAds = screen->bannerBGRT.Get()->transform().Find("NoAdsButton");
    ASSERT_NE(noAds, nullptr);
    Click(noAds->gameObject());
    EXPECT_TRUE(run.RunUntil([] { return Open(Names::NoAdsOfferPopup); }, 60));
    // The banner goes away while the no-ads offer is still open, and the strip must follow it all
    // the same.
    korvel::Commons::Monetization::Ads::AdEvents::TriggerBannerHidden();
    Frames(2);
    // The strip's own switch is read here, so a parent that happens to be hidden would not satisfy
    // the check.
    EXPECT_FALSE(screen->bannerBGRT.Get()->gameObject().activeSelf());
}

}  // namespace
