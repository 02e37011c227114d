// The level's top bar, booster bar, lives popup and pause panel in the running game, from its
// first scene, with real clicks: each booster bought from the bar with a token and with coins
// acts on the level; the lives popup opened from the top bar's plus button counts down by the
// trusted clock and sells lives; the pause panel's switches flip their setting once and its
// restart sends the pieces back; leaving from the pause panel costs a life. The last frames are
// kept as screenshots to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModule.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Infrastructure/InfrastructureFeature.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Boosters/BoosterContainerUI.h"
#include "game/UI/Elements/Pause/LevelPausePanel.h"
#include "game/UI/Elements/PlayerLives/LifeLossWarningPopup.h"
#include "game/UI/Elements/PlayerLives/LivesPopup.h"
#include "game/UI/Elements/TimeText.h"
#include "game/UI/Elements/TopIndicators/TopIndicatorsPanel.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/BoosterScreen.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameLaunch.h"
#include "tests/game/support/LevelHand.h"
#include "tests/game/support/TempFolder.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Commons::Persistence;
using korvel::Plovets::CoreGameplay::GameplayEvents;
using korvel::Plovets::CoreGameplay::Systems::Boosters::BoosterData;
using korvel::Plovets::CoreGameplay::Systems::Boosters::BoosterType;
using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::UI::Elements::Boosters::BoosterContainerUI;
using korvel::Plovets::UI::Elements::Pause::LevelPausePanel;
using korvel::Plovets::UI::Elements::PlayerLives::LivesPopup;
using korvel::Plovets::UI::Elements::TopIndicators::TopIndicatorsPanel;
using korvel::Plovets::UI::Screens::BoosterScreen;
using game_test::RunningUiMain;
using game_test::RunningWallet;
using game_test::Shown;
using game_test::ShownView;
using game_test::TextOf;

constexpr int kTimedLevel = 16;  // Level_014: 75 seconds, every booster unlocked

// Builds a path in the system's temp directory, so a picture lands outside the fixture's own
// folders. Shot("level-hud-720") gives plovets-level-hud-720.png there, and the same name gives
// the same path on each run.
std::string Shot(const std::string& name) {
    return (std::filesystem::temp_directory_path() / ("plovets-" + name + ".png")).string();
}

// Fixture that runs one whole game at a time on a headless platform. A test calls Launch first;
// the static helpers below then reach the running game's views and systems and have nothing to
// point at before that.
class LevelHudTest : public ::testing::Test {
protected:
    // The level settings are written here because Launch hands this folder to StartGame, so they
    // have to exist before the first launch.
    LevelHudTest() { game_test::WriteLevelSettings(settings.Path()); }
    // Also covers a test that ended early on a failed ASSERT. After an explicit Quit this second
    // call finds an empty engine and does nothing.
    ~LevelHudTest() override { Quit(); }

    // Starts the game at the given level and steps it until the launch screen is gone and the
    // booster bar is open. It returns void because the ASSERT macros need that. A second call in
    // one test needs a Quit before it, since the platform under the old engine is replaced first.
    void Launch(int levelIndex, int width = 720, int height = 1280) {
        platform = std::make_unique<engine::HeadlessPlatform>(width, height);
        store = std::make_unique<Persistence>(folder.Path());
        // The level index goes into the store before StartGame receives that store, so the game
        // starts with it already saved.
        store->SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, levelIndex);
        engine = std::make_unique<engine::Engine>(
            *platform, engine::EngineOptions{folder.Path().string(), PLOVETS_DEFAULT_ASSETS_DIR});
        engine->Service<engine::UiModule>();
        game_test::StartGame(*engine, *store, settings.Path());
        // The limit of 1200 frames, 20 seconds at 60 frames a second, turns a launch that hangs
        // into a failed ASSERT instead of an endless loop.
        for (int frame = 0; frame < 1200 && !game_test::LaunchScreenClosed(); ++frame)
            engine->Step();
        ASSERT_TRUE(game_test::LaunchScreenClosed());
        // Half a second more for the level's views to open, since the launch screen can close
        // before the bar is there to be found.
        Frames(30);
        ASSERT_NE(Bar(), nullptr) << "the booster bar opens with the level";
    }
    // Shuts the game down in dependency order: the engine first, because its game was given the
    // store by reference, and the store after it. The platform stays until the next Launch or the
    // end of the fixture.
    void Quit() {
        if (engine)
            engine->Shutdown();
        engine.reset();
        store.reset();
    }
    // Advances the game by whole engine steps. The tests count 60 of them as one second, so
    // Frames(30) gives an opening or closing view half a second to settle.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->Step();
    }
    // Null means that no such view is shown. The tests rely on it in both directions: a non-null
    // answer proves an opening, a null one a closing.
    static BoosterScreen* Bar() { return ShownView<BoosterScreen>(); }
    static TopIndicatorsPanel* TopBar() { return ShownView<TopIndicatorsPanel>(); }
    // Finds the bar's button for one booster, skipping empty handles. The bar must be open,
    // because Bar() is dereferenced unchecked. A missing button throws, which fails the test at
    // once instead of handing back a null reference.
    static BoosterContainerUI& Button(BoosterType type) {
        for (const auto& handle : Bar()->boosters) {
            if (handle.Get() != nullptr && handle.Get()->type == type)
                return *handle.Get();
        }
        throw std::logic_error("no such booster button");
    }
    // Clicks the middle of a UI part as the player's pointer would.
    void Click(const engine::Component& part) { game_test::ClickUi(*engine, *platform, part); }
    static korvel::Plovets::CoreGameplay::Systems::LivesSystem::PlayerLivesSystem& Lives() {
        return *GameSystems::Core()->PlayerLivesSystem;
    }
    static korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelManager& Manager() {
        return *game_test::RunningLevelManager();
    }
    // Counts the pieces still waiting in the block area. A piece placed on the grid lowers the
    // count by one and a restart raises it again, which is how the tests see a placement without
    // looking at the grid's cells.
    static std::size_t Staged() {
        return Manager().GetStageController().Grid().RemainingPlovetsOnBlockArea().size();
    }

    // The order of these fields matters: they are destroyed from the last to the first, so the
    // engine goes before the store and the platform it uses, and the folders go last.
    game_test::TempFolder folder;
    game_test::TempFolder settings;
    std::unique_ptr<engine::HeadlessPlatform> platform;
    std::unique_ptr<Persistence> store;
    std::unique_ptr<engine::Engine> engine;
};

TEST_F(LevelHudTest, TheBarsShowCoinsLivesAndPricesAtBothSizes) {
    const struct {
        int width;
        int height;
    } sizes[] = {{720, 1280}, {540, 960}};
    // Each size gets a complete game of its own, because the window size is fixed when the
    // platform is made. Both games use the same save folder, so the checks compare with the live
    // wallet and lives and not with fixed numbers.
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.width);
        Launch(kTimedLevel, size.width, size.height);
        ASSERT_NE(TopBar(), nullptr) << "the top bar is open in the level";
        TopIndicatorsPanel& top = *TopBar();
        EXPECT_TRUE(top.botCoinIndicator.Get()->gameObject().activeInHierarchy());
        // In a level the coin indicator is the one on show; the hammer indicator belongs to the
        // same panel but has to stay inactive.
        EXPECT_FALSE(top.hammerIndicator.Get()->gameObject().activeInHierarchy());
        EXPECT_EQ(TextOf(top.botCoinIndicator.Get()->amountText),
                  std::to_string(RunningWallet().GetCurrencyBalance("coin")));
        EXPECT_EQ(TextOf(top.lifeIndicatorUI.Get()->currentLifeTexts.front()),
                  std::to_string(Lives().CurrentLives()));
        for (const auto& booster : GameSystems::Core()->BoosterSystem->Boosters()) {
            // Walking the system's boosters and looking up a button for each also proves that none
            // is missing, since Button throws when it finds no match.
            BoosterContainerUI& button = Button(booster->type);
            EXPECT_TRUE(button.gameObject().activeInHierarchy());
            EXPECT_TRUE(Shown(button.coinRoot)) << "no tokens: the coin price shows";
            EXPECT_EQ(TextOf(button.costText), std::to_string(booster->Cost()));
        }
        // The last seconds of the clock: the time bar pulses and blinks over the prices.
        auto& clock = Manager().GetStageController().TimeController();
        // 9.5 seconds less 40 frames, about 0.67 seconds, leaves about 8.8. That is inside the
        // range from 0 to 10 which the two ASSERTs demand before the picture is taken.
        clock.SetRemainingTime(9.5f);
        Frames(40);
        ASSERT_GT(clock.RemainingTime(), 0.0f);
        ASSERT_LT(clock.RemainingTime(), 10.0f);
        EXPECT_TRUE(platform->SaveScreenshot(Shot("level-hud-" + std::to_string(size.width))));
        // Ends this game before the next pass of the loop launches another; Launch would otherwise
        // pull the platform away from a living engine.
        Quit();
    }
}

TEST_F(LevelHudTest, EachBoosterIsBoughtWithATokenThenWithCoinsAndActs) {
    Launch(kTimedLevel);
    auto& clock = Manager().GetStageController().TimeController();
    // Reads the saved letter hints afresh on each call, so the count before a click can be
    // compared with the count after it.
    const auto hints = [] {
        return Manager().PersistenceController().LevelPersistence().indicatedLetters.size();
    };
    std::vector<int> announced;
    // The scoped subscription lasts as long as this variable, and it is declared after the vector
    // it writes to, so it ends before that vector is destroyed.
    auto heard = GameplayEvents::OnBoosterPurchased.SubscribeScoped(
        [&](const BoosterData& booster) { announced.push_back(static_cast<int>(booster.type)); });
    // The block placer last: it may finish the phase.
    const BoosterType order[] = {BoosterType::LetterIndicator, BoosterType::ExtraTime,
                                 BoosterType::FreezeTime, BoosterType::BlockPlacer};
    for (BoosterType type : order) {
        const BoosterData& booster = *GameSystems::Core()->BoosterSystem->Find(type);
        SCOPED_TRACE(booster.boosterName);
        // The token round comes first and uses up the single token. The second round therefore
        // finds none and has to pay in coins, which tests both ways to pay on the same button.
        for (bool withToken : {true, false}) {
            SCOPED_TRACE(withToken ? "token" : "coins");
            const std::string token = booster.token.currencyId;
            if (withToken) {
                RunningWallet().AddCurrency(token, 1, false);
                // One frame lets the button take up the new balance before its token or price part
                // is read.
                Frames(1);
                EXPECT_TRUE(Shown(Button(type).tokenRoot));
                EXPECT_EQ(TextOf(Button(type).tokenAmountText), "1");
            } else {
                // Adding exactly the price makes the purchase affordable whatever the earlier
                // rounds left in the wallet.
                RunningWallet().AddCurrency("coin", booster.Cost(), false);
                Frames(1);
                EXPECT_TRUE(Shown(Button(type).coinRoot)) << "the last token spent, the price shows";
            }
            // These values are taken after the top-up and right before the click, so each
            // difference below comes from the purchase alone.
            const int coins = RunningWallet().GetCurrencyBalance("coin");
            const auto hintsBefore = hints();
            const float timeBefore = clock.RemainingTime();
            const auto stagedBefore = Staged();
            // Cleared before each click, so the comparison below holds only if that click
            // announced this booster exactly once.
            announced.clear();
            ASSERT_TRUE(Button(type).IsInteractable());
            Click(*Button(type).buttonImage.Get());
            EXPECT_EQ(announced, std::vector<int>{static_cast<int>(type)});
            EXPECT_EQ(RunningWallet().GetCurrencyBalance(token), 0);
            // A token purchase must leave the coins untouched, and a coin purchase takes exactly
            // the price. With 500 coins and a price of 100, the token round expects 500 and the
            // coin round 400.
            EXPECT_EQ(RunningWallet().GetCurrencyBalance("coin"),
                      withToken ? coins : coins - booster.Cost());
            switch (type) {
                case BoosterType::LetterIndicator:
                    EXPECT_EQ(hints(), hintsBefore + 1);
                    break;
                case BoosterType::ExtraTime:
                    // The clock keeps running through the click's own frames, so the result is
                    // allowed to be 0.1 seconds off, which is six frames.
                    EXPECT_NEAR(clock.RemainingTime(), timeBefore + 30.0f, 0.1f);
                    break;
                case BoosterType::FreezeTime: {
                    const float frozenAt = clock.RemainingTime();
                    Frames(60);
                    // An exact comparison of floats works here because a frozen clock subtracts
                    // nothing; a single tick in the 60 frames would show.
                    EXPECT_EQ(clock.RemainingTime(), frozenAt) << "the clock stands still";
                    // The following round asserts that its button can be used, so the freeze gets
                    // 900 more frames, 15 seconds, to run out first.
                    Frames(15 * 60);
                    break;
                }
                case BoosterType::BlockPlacer:
                    // The counts are unsigned, so this needs at least one staged piece before the
                    // click. As the booster is bought twice, the level has to hold at least two
                    // unplaced pieces by now.
                    EXPECT_EQ(Staged(), stagedBefore - 1) << "one staged piece went onto the grid";
                    // Gives the placed piece time to settle before the coin round counts the
                    // staged pieces again.
                    Frames(40);
                    break;
            }
        }
    }
}

TEST_F(LevelHudTest, ARefusedBoosterOpensTheCoinOfferAndAHeldPieceDisablesTheBar) {
    Launch(kTimedLevel);
    // Takes the whole balance, whatever the start gave, so the letter booster can be paid neither
    // with a token nor with coins.
    RunningWallet().RemoveCurrency("coin", RunningWallet().GetCurrencyBalance("coin"), false);
    Frames(1);
    BoosterContainerUI& letters = Button(BoosterType::LetterIndicator);
    Click(*letters.buttonImage.Get());
    Frames(30);
    auto& root =
        *engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true)->Sorbel();
    // The popup is asked for by its name in the view root, the same root that closes it again
    // below.
    EXPECT_TRUE(root.IsActive(korvel::Plovets::UI::UIElementNames::CoinOfferPopup));
    // A refused purchase must take nothing, and the balance may not fall below zero.
    EXPECT_EQ(RunningWallet().GetCurrencyBalance("coin"), 0);

    (void)root.Close(korvel::Plovets::UI::UIElementNames::CoinOfferPopup);
    // The offer has to be gone before the second half, which needs the level's pieces and the bar
    // in their ordinary state.
    Frames(30);
    game_test::LevelHand hand(*engine, *platform);
    auto pieces = hand.Pieces();
    ASSERT_FALSE(pieces.empty());
    // The event is raised directly, without a pointer drag, so only the bar's answer to it is
    // tested. No frame is stepped before the checks, so the buttons have to change inside the
    // event call itself.
    GameplayEvents::TriggerPlovetPickedUp(*pieces.front().Get());
    for (const auto& handle : Bar()->boosters) {
        EXPECT_FALSE(handle.Get()->purchaseButton.Get()->interactable());
        EXPECT_FLOAT_EQ(handle.Get()->costText.Get()->color().a,
                        BoosterContainerUI::DISABLE_ALPHA_VALUE);
    }
    // The matching event undoes the lock. It passes the same piece, and both the click state and
    // the price's opacity must return.
    GameplayEvents::TriggerPlovetDropped(*pieces.front().Get());
    for (const auto& handle : Bar()->boosters) {
        EXPECT_TRUE(handle.Get()->purchaseButton.Get()->interactable());
        EXPECT_FLOAT_EQ(handle.Get()->costText.Get()->color().a,
                        BoosterContainerUI::ACTIVE_ALPHA_VALUE);
    }
}

TEST_F(LevelHudTest, TheLivesPopupFromThePlusButtonCountsDownAndSellsLives) {
    Launch(5);
    // The game starts with five lives, so this leaves three: some are missing but not all, which
    // is the state in which a single life is sold.
    Lives().AddLives(-2);
    // Covers both purchases of this test, one life first and the full refill later, on top of
    // whatever the wallet already holds.
    RunningWallet().AddCurrency("coin", Lives().OneLifeCost() + Lives().AllLivesCost(), false);
    Frames(1);
    auto* life = TopBar()->lifeIndicatorUI.Get();
    ASSERT_NE(life, nullptr);
    EXPECT_EQ(TextOf(life->currentLifeTexts.front()), "3");
    Click(*life->gameObject().transform().Find("AddLives"));
    Frames(30);
    LivesPopup* popup = ShownView<LivesPopup>();
    ASSERT_NE(popup, nullptr) << "the plus button opens the lives popup";
    EXPECT_EQ(TextOf(popup->titleText), "Lives");
    EXPECT_EQ(TextOf(popup->currentHealthText), "3");
    EXPECT_TRUE(Shown(popup->purchaseOneLifeButton));
    EXPECT_FALSE(Shown(popup->refillButton));
    EXPECT_EQ(TextOf(popup->oneLifeCostText), std::to_string(Lives().OneLifeCost()));

    // The countdown goes by the trusted clock, which moves with the frames here.
    const std::string before = TextOf(popup->nextHeartTimeText);
    // Three seconds are long enough for the whole seconds in the text to change. "20:10", for
    // example, becomes "20:07".
    Frames(3 * 60);
    const std::string after = TextOf(popup->nextHeartTimeText);
    // The remaining seconds are cut to whole ones before they are turned into text, so 1207.9 and
    // 1207.0 read the same.
    EXPECT_EQ(after, korvel::Plovets::UI::Elements::TimeText(
                         static_cast<int>(Lives().TimerRemainingSeconds())));
    // This compares text, not numbers. It follows the order of time as long as both strings have
    // the same number of characters.
    EXPECT_LT(after, before);
    EXPECT_EQ(TextOf(life->remainingTimeText), after) << "the top bar counts down too";
    EXPECT_TRUE(platform->SaveScreenshot(Shot("lives-popup")));

    // Taken once, before the first purchase. The last check of the test subtracts both prices from
    // this same value, so it must not be read again in between.
    const int coins = RunningWallet().GetCurrencyBalance("coin");
    Click(*popup->purchaseOneLifeButton.Get()->GetComponent<engine::Button>());
    Frames(30);
    EXPECT_EQ(Lives().CurrentLives(), 4);
    EXPECT_EQ(RunningWallet().GetCurrencyBalance("coin"), coins - Lives().OneLifeCost());
    EXPECT_EQ(ShownView<LivesPopup>(), nullptr) << "a life bought closes the popup";
    // The bought heart flies to the top bar, which counts it in when it lands.
    for (int frame = 0; frame < 600 && TextOf(life->currentLifeTexts.front()) != "4"; ++frame) {
        Frames(1);
    }
    EXPECT_EQ(TextOf(life->currentLifeTexts.front()), "4");

    // Out of lives: the refill is offered instead, and fills every life.
    Lives().AddLives(-4);
    Click(*life->gameObject().transform().Find("AddLives"));
    Frames(30);
    // The view is looked up again for this opening, because the first popup was closed by its
    // purchase.
    popup = ShownView<LivesPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup->titleText), "Out of Lives!");
    EXPECT_TRUE(Shown(popup->watchRVButton));
    EXPECT_FALSE(Shown(popup->purchaseOneLifeButton));
    EXPECT_TRUE(Shown(popup->refillButton));
    // The rewarded-video service has no video to give here: the popup stays as it was.
    Click(*popup->watchRVButton.Get()->GetComponent<engine::Button>());
    Frames(30);
    // The same pointer as before shows that this very popup stayed open, and did not close and
    // reopen.
    ASSERT_EQ(ShownView<LivesPopup>(), popup);
    EXPECT_EQ(Lives().CurrentLives(), 0);
    EXPECT_EQ(TextOf(popup->currentHealthText), "0");
    Click(*popup->refillButton.Get()->GetComponent<engine::Button>());
    Frames(30);
    EXPECT_EQ(Lives().CurrentLives(), Lives().MaxLives());
    // The refill costs one fixed price for all the lives together, on top of the single life
    // bought earlier.
    EXPECT_EQ(RunningWallet().GetCurrencyBalance("coin"),
              coins - Lives().OneLifeCost() - Lives().AllLivesCost());
}

TEST_F(LevelHudTest, WithEveryLifeThePopupShowsOneHeartPerLifeMadeOnce) {
    Launch(5);
    auto* life = TopBar()->lifeIndicatorUI.Get();
    EXPECT_TRUE(Shown(life->maxLivesRoot));
    EXPECT_FALSE(Shown(life->missingLivesRoot));
    // The second opening is the real test. If the popup added its hearts again on each opening,
    // five lives would give a HeartCount of ten here.
    for (int opening = 0; opening < 2; ++opening) {
        Click(*life->gameObject().transform().Find("AddLives"));
        Frames(30);
        LivesPopup* popup = ShownView<LivesPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(Shown(popup->livesFullPanel));
        EXPECT_FALSE(Shown(popup->missingLivesPanel));
        EXPECT_EQ(popup->HeartCount(), Lives().MaxLives()) << "opening " << opening;
        EXPECT_TRUE(platform->SaveScreenshot(Shot("lives-full")));
        Click(*popup->gameObject().transform().Find("Card/LivesFull/Ok"));
        // The popup must have closed before the next pass, whose click goes to the plus button in
        // the top bar.
        Frames(30);
        EXPECT_EQ(ShownView<LivesPopup>(), nullptr);
    }
}

TEST_F(LevelHudTest, InfiniteLivesShowOnlyTheirTime) {
    Launch(5);
    // Starts with full lives, so the checks below also show that the infinite mode takes the place
    // of the full panel and is not shown beside it.
    Lives().StartInfiniteLivesMode(7200);
    auto* life = TopBar()->lifeIndicatorUI.Get();
    Click(*life->gameObject().transform().Find("AddLives"));
    Frames(30);
    LivesPopup* popup = ShownView<LivesPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Shown(popup->infiniteLivesRoot));
    EXPECT_FALSE(Shown(popup->missingLivesPanel));
    EXPECT_FALSE(Shown(popup->livesFullPanel));
    const std::string shown = TextOf(popup->remainingInfiniteLivesTimeText);
    // 7200 seconds are 120 minutes, and the text counts minutes past 60 without hours. Half a
    // second has gone by since the start, so the whole seconds may already stand at 7199, shown as
    // 119:59.
    EXPECT_TRUE(shown == "120:00" || shown == "119:59") << shown;
    EXPECT_TRUE(Shown(life->infiniteLivesRoot));
    Click(*popup->gameObject().transform().Find("Card/CloseButton"));
    Frames(30);
    EXPECT_EQ(ShownView<LivesPopup>(), nullptr);

}

TEST_F(LevelHudTest, AFailedPurchaseClosesThePopupAndOpensTheCoinOffer) {
    Launch(5);
    Lives().AddLives(-2);
    // With three lives left the popup still offers one life, but an empty wallet makes the
    // purchase fail.
    RunningWallet().RemoveCurrency("coin", RunningWallet().GetCurrencyBalance("coin"), false);
    auto* life = TopBar()->lifeIndicatorUI.Get();
    Click(*life->gameObject().transform().Find("AddLives"));
    Frames(30);
    LivesPopup* popup = ShownView<LivesPopup>();
    ASSERT_NE(popup, nullptr);
    Click(*popup->purchaseOneLifeButton.Get()->GetComponent<engine::Button>());
    Frames(30);
    EXPECT_EQ(ShownView<LivesPopup>(), nullptr) << "a failed purchase closes the popup";
    // The failed purchase must not hand out the life: still five less two.
    EXPECT_EQ(Lives().CurrentLives(), 3);
    auto& root =
        *engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true)->Sorbel();
    EXPECT_TRUE(root.IsActive(korvel::Plovets::UI::UIElementNames::CoinOfferPopup));
}

TEST_F(LevelHudTest, ThePausePanelsSwitchesFlipOnceAndItsRestartSendsThePiecesBack) {
    Launch(kTimedLevel);
    game_test::LevelHand hand(*engine, *platform);
    auto pieces = hand.Pieces();
    // With at least two pieces, placing one leaves the phase unfinished, so there is still
    // something for the restart to send back.
    ASSERT_GE(pieces.size(), 2u);
    const auto staged = Staged();
    hand.DragToItsPlace(*pieces.front().Get());
    Frames(10);
    ASSERT_EQ(Staged(), staged - 1) << "a piece is on the grid";

    // The panel is opened through its view and not by a click, so this test covers what the panel
    // does and not the button that leads to it.
    auto& pause = RunningUiMain().GetLevelHud()->LevelPause();
    pause.Open();
    Frames(30);
    LevelPausePanel* panel = ShownView<LevelPausePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(platform->SaveScreenshot(Shot("pause-panel")));
    auto& clock = Manager().GetStageController().TimeController();
    // Serves twice: as the value that must hold exactly during the pause, and as the mark the
    // clock must fall below after the restart.
    const float stopped = clock.RemainingTime();
    Frames(60);
    EXPECT_EQ(clock.RemainingTime(), stopped) << "the clock stands still while paused";

    auto& switches = *GameSystems::Infra()->SettingSystem;
    using korvel::Plovets::Infrastructure::SettingType;
    // Pairs each toggle, as a pointer to a member of the panel, with the setting it stands for, so
    // one loop can check the three switches alike.
    const struct {
        engine::Handle<engine::Toggle> LevelPausePanel::*toggle;
        SettingType type;
    } rows[] = {{&LevelPausePanel::soundToggle, SettingType::Sound},
                {&LevelPausePanel::musicToggle, SettingType::Music},
                {&LevelPausePanel::hapticToggle, SettingType::Haptic}};
    for (const auto& row : rows) {
        // The state is read and not assumed, so the check holds whichever way the setting starts.
        // The toggle must show it before the click, and one that fired twice would end where it
        // began and fail.
        const bool was = switches.GetSettingState(row.type);
        EXPECT_EQ((panel->*row.toggle).Get()->isOn(), was);
        Click(*(panel->*row.toggle).Get());
        EXPECT_EQ(switches.GetSettingState(row.type), !was) << "one click, one flip";
    }

    Click(*panel->gameObject().transform().Find("Card/RestartStageButton"));
    Frames(30);
    EXPECT_EQ(Staged(), staged) << "the placed piece went back";
    EXPECT_EQ(ShownView<LevelPausePanel>(), nullptr);
    // After the restart the clock needs some running time to fall measurably below the stopped
    // value.
    Frames(60);
    EXPECT_LT(clock.RemainingTime(), stopped) << "the clock runs again";
}

TEST_F(LevelHudTest, LeavingFromThePausePanelCostsALife) {
    Launch(5);
    // Remembered before leaving, because the lives system outlasts the level and can be asked
    // again afterwards.
    const int lives = Lives().CurrentLives();
    RunningUiMain().GetLevelHud()->LevelPause().Open();
    Frames(30);
    LevelPausePanel* panel = ShownView<LevelPausePanel>();
    ASSERT_NE(panel, nullptr);
    Click(*panel->gameObject().transform().Find("Card/HomeButton"));
    Frames(30);
    EXPECT_EQ(Lives().CurrentLives(), lives - 1);
    EXPECT_EQ(ShownView<LevelPausePanel>(), nullptr) << "the level went away with its panel";
}

TEST_F(LevelHudTest, TheOpenedWarningOffersToKeepPlayingOrToLeaveAtTheCostOfALife) {
    using korvel::Plovets::UI::Elements::PlayerLives::LifeLossWarningPopup;
    Launch(5);
    const int lives = Lives().CurrentLives();
    // This reference serves both openings. The popup itself is looked up again each time, after it
    // is shown.
    auto& warning = RunningUiMain().GetLevelHud()->LifeLossWarning();
    warning.Open();
    Frames(30);
    LifeLossWarningPopup* popup = ShownView<LifeLossWarningPopup>();
    ASSERT_NE(popup, nullptr);
    // Whether the continue button appears is decided by the lives system, and the popup has to
    // follow it. The click below needs the button to be on show.
    EXPECT_EQ(Shown(popup->continueButton),
              Lives().IsContinueButtonVisibleOnLifeLossWarningPopup());
    EXPECT_TRUE(platform->SaveScreenshot(Shot("life-loss-warning")));
    Click(*popup->continueButton.Get()->GetComponent<engine::Button>());
    Frames(30);
    EXPECT_EQ(ShownView<LifeLossWarningPopup>(), nullptr);
    EXPECT_EQ(Lives().CurrentLives(), lives) << "keeping on playing costs nothing";

    warning.Open();
    Frames(30);
    popup = ShownView<LifeLossWarningPopup>();
    ASSERT_NE(popup, nullptr);
    Click(*popup->gameObject().transform().Find("Card/QuitButton"));
    Frames(30);
    // Compared with the count from before the first opening, so the two answers together cost
    // exactly one life.
    EXPECT_EQ(Lives().CurrentLives(), lives - 1);
    EXPECT_EQ(ShownView<LifeLossWarningPopup>(), nullptr);
}

}  // namespace
