// The success screen in the running game, won with real drags from the first scene: the
// hammers and coins counted in on the top bar as their icons land, to the exact total, a tap
// that hurries the hammers, Collect, the multiplier video and the skip token, results with
// nothing or only unknown currencies to show, and the next-level and home buttons. A
// screenshot during the coins' flight is kept to look at.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/LevelSuccessScreen.h"
#include "game/Gameflow/FtueFlow/FtueFlags.h"
#include "game/Gameflow/FtueFlow/FtueInterrupts.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UIEvents.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/SettingsPatch.h"
#include "tests/game/support/LevelHand.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;
using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::UI::Screens::LevelSuccessScreen;
namespace Names = korvel::Plovets::UI::UIElementNames;
using State = LevelSuccessScreen::State;
using game_test::LevelStarted;
using game_test::Open;
using game_test::RunningUiMain;
using game_test::Shown;

using game_test::PatchSettings;

class LevelSuccessScreenGameTest : public ::testing::Test, protected game_test::GameRun {
protected:
    // Starts the level at levelIndex and wins it with real drags; the screen is open after.
    void WinLevel(int levelIndex) {
        Launch(levelIndex);
        ASSERT_TRUE(RunUntil([] { return game_test::LaunchScreenClosed(); }));
        ASSERT_TRUE(RunUntil([] { return LevelStarted(); }));
        HearTheTopBar();
        game_test::LevelHand hand(*engine, platform);
        const auto won = hand.PlayToResult([this](auto done) { return RunUntil(done); });
        ASSERT_EQ(won, std::optional<bool>(true));
        ASSERT_TRUE(RunUntil([] { return Open(Names::LevelSuccessScreen); }, 120));
    }
    void HearTheTopBar() {
        const auto& property = RunningUiMain().GetLevelHud()->TopIndicators().Property();
        shown = property->OnTotalCurrencyUpdated.SubscribeScoped(
            [this](const std::string& currency, int total, int) {
                shownTotals.push_back({currency, total});
            });
    }
    LevelSuccessScreen& Screen() { return *engine::Object::FindObjectOfType<LevelSuccessScreen>(true); }
    void Shot(const std::string& name) { EXPECT_TRUE(Screenshot(name)); }
    void Click(const engine::Handle<engine::GameObject>& part) {
        ASSERT_TRUE(Shown(part));
        game_test::ClickUi(*engine, platform, *part->GetComponent<engine::Button>());
    }
    // A press on the screen's empty background, below the title.
    void Tap() {
        const float x = static_cast<float>(platform.ScreenWidth()) * 0.5f;
        const float y = static_cast<float>(platform.ScreenHeight()) * 0.62f;
        using Type = engine::PlatformPointerEvent::Type;
        platform.QueuePointer({Type::Down, x, y, 0});
        engine->Step();
        platform.QueuePointer({Type::Up, x, y, 0});
        engine->Step();
    }
    static int Balance(const char* id) {
        return GameSystems::Moneta()->MultipleCurrencySystem->GetCurrencyBalance(id);
    }
    float Missing(const char* id) {
        return RunningUiMain().GetLevelHud()->TopIndicators().MissingCurrency(id);
    }
    // The top bar's coin counter as it last read.
    std::vector<int> ShownCoins() const {
        std::vector<int> coins;
        for (const auto& [currency, total] : shownTotals) {
            if (currency == "coin")
                coins.push_back(total);
        }
        return coins;
    }
    int CoinLine() const {
        for (const auto& line :
             GameSystems::Moneta()->CurrencyTrackerSystem->CollectedCurrencies()) {
            if (line.currencyId == "coin")
                return line.amount;
        }
        return 0;
    }
    // Waits for the coins to wait at the card with the collect buttons up.
    void RunToCollect() {
        ASSERT_TRUE(RunUntil(
            [this] {
                return Shown(Screen().collectButton) && Screen().collectedCurrencyPanel->CoinUI() &&
                       Screen().collectedCurrencyPanel->CoinUI()->Spawner() &&
                       Screen().collectedCurrencyPanel->CoinUI()->Spawner()->SpawnCompleted();
            },
            900));
    }
    // Runs until nothing is held back on the top bar any more.
    void RunUntilLanded() {
        ASSERT_TRUE(
            RunUntil([this] { return Missing("coin") == 0.0f && Missing("hammer") == 0.0f; }, 900));
    }

    engine::Subscription shown;
    std::vector<std::pair<std::string, int>> shownTotals;
};

TEST_F(LevelSuccessScreenGameTest, HammersThenCoinsLandOnTheTopBarOneByOneToTheExactTotal) {
    WinLevel(4);
    const int coins = CoinLine();
    ASSERT_GT(coins, 0);
    EXPECT_EQ(Missing("coin"), static_cast<float>(coins)) << "held back until the icons land";
    EXPECT_EQ(Missing("hammer"), 1.0f);

    ASSERT_TRUE(RunUntil([this] { return Shown(Screen().celebrationElementsRoot); }, 300));
    for (int frame = 0; frame < 12; ++frame)
        engine->Step();
    Shot("level-success-celebration");
    // The hammer flies first; a tap during its flight ends the step at once.
    ASSERT_TRUE(RunUntil(
        [this] { return Screen().CurrentState() == State::WaitingToCompleteHammerMovement; }, 600));
    Tap();
    EXPECT_EQ(Screen().CurrentState(), State::WaitingToSpawnOtherCurrencies);
    RunToCollect();
    EXPECT_FALSE(Shown(Screen().watchRVButton)) << "no video before its first level";
    EXPECT_FALSE(Shown(Screen().skipRVButton));
    EXPECT_EQ(Screen().collectedCurrencyPanel->coinUISettings.collectedAmountText->text(),
              "+" + std::to_string(coins));
    const int wallet = Balance("coin");
    Shot("level-success-collect");
    // Waiting coins are not hurried by a tap; the no-ads offer hides them while it is open.
    Tap();
    EXPECT_EQ(Screen().CurrentState(), State::WaitingToSpawnOtherCurrencies);
    EXPECT_TRUE(Shown(Screen().collectButton));
    const auto& amounts = Screen().collectedCurrencyPanel->collectedCurrenciesRoot;
    korvel::Plovets::UI::UIEvents::TriggerNoAdsOfferPopupStatusChanged(true);
    EXPECT_FALSE(Shown(amounts));
    korvel::Plovets::UI::UIEvents::TriggerNoAdsOfferPopupStatusChanged(false);
    EXPECT_TRUE(Shown(amounts));

    shownTotals.clear();
    Click(Screen().collectButton);
    // Mid-flight: some landed, some still held back.
    ASSERT_TRUE(RunUntil(
        [this, coins] {
            return Missing("coin") > 0.0f && Missing("coin") < static_cast<float>(coins);
        },
        300));
    Shot("level-success");
    RunUntilLanded();
    const std::vector<int> counted = ShownCoins();
    ASSERT_GE(counted.size(), 2u);
    for (std::size_t i = 1; i < counted.size(); ++i)
        EXPECT_GT(counted[i], counted[i - 1]) << "each landing counts more in";
    EXPECT_EQ(counted.back(), wallet) << "the bar ends on the wallet's total exactly";
    EXPECT_EQ(Balance("coin"), wallet) << "the screen only shows what was paid";

    // Next starts the next level.
    ASSERT_TRUE(Shown(Screen().nextButton));
    EXPECT_EQ(Screen().nextLevelText->text(), "Level 6");
    Click(Screen().nextButton);
    ASSERT_TRUE(RunUntil([] {
        auto* manager = game_test::RunningLevelManager();
        return manager != nullptr && manager->State() == LevelState::Started &&
               manager->Parameters().levelIndex == 5;
    }));
    EXPECT_FALSE(Open(Names::LevelSuccessScreen));
}

// The video multiplier and the skip token: from level 10 on the coins wait with a second
// button that multiplies them by a video, or by a held skip token in its place; a video that
// fails still collects the coins as they were.
struct VideoCase {
    const char* name;
    bool online;
    bool token;
    bool multiplied;
};

class LevelSuccessVideoTest : public LevelSuccessScreenGameTest,
                              public ::testing::WithParamInterface<VideoCase> {
protected:
    LevelSuccessVideoTest() {
        if (GetParam().online)
            network = std::make_shared<engine::DesktopReachabilityService>(true);
        // Videos load at once and, with nothing to draw them, are watched to their end.
        game_test::PatchDesktopAds(
            settings.Path(), [](nlohmann::json& desktop) { desktop["loadDelaySeconds"] = 0.1; });
        PatchSettings(settings.Path() / "ForcedAdControllerParameters.json", [](nlohmann::json& json) {
            json["commercialBreakAdRule"]["minLevelAllowedToDisplayAd"] = 1000;
        });
    }
};

TEST_P(LevelSuccessVideoTest, TheCoinsAreMultipliedOnlyByAWatchedVideoOrASpentToken) {
    const VideoCase& c = GetParam();
    Launch(10);
    ASSERT_TRUE(RunUntil([] { return game_test::LaunchScreenClosed(); }));
    ASSERT_TRUE(RunUntil([] {
        auto* manager = game_test::RunningLevelManager();
        return manager != nullptr && manager->State() == LevelState::Started;
    }));
    if (c.token)
        GameSystems::Moneta()->MultipleCurrencySystem->AddCurrency("rvskip", 1, true);
    HearTheTopBar();
    game_test::LevelHand hand(*engine, platform);
    ASSERT_EQ(hand.PlayToResult([this](auto done) { return RunUntil(done); }),
              std::optional<bool>(true));
    ASSERT_TRUE(RunUntil([] { return Open(Names::LevelSuccessScreen); }, 120));
    RunToCollect();
    const int coins = CoinLine();
    const int before = Balance("coin");
    EXPECT_EQ(Shown(Screen().skipRVButton), c.token);
    EXPECT_EQ(Shown(Screen().watchRVButton), !c.token);
    const auto& button = c.token ? Screen().skipRVButton : Screen().watchRVButton;
    EXPECT_EQ((c.token ? Screen().skipItButtonText : Screen().watchRVText)->text(), "Collect x2");
    if (c.online) {
        using P = korvel::Commons::Monetization::AttributionAdPlacementType;
        ASSERT_TRUE(RunUntil(
            [] {
                return GameSystems::Moneta()->MonetizationSystem->IsPlacementAvailable(
                    P::GenericRewarded);
            },
            600));
    }
    shownTotals.clear();
    Click(button);
    RunUntilLanded();
    auto* panel = Screen().collectedCurrencyPanel.Get();
    const int total = c.multiplied ? coins * 2 : coins;
    EXPECT_EQ(Balance("coin"), before + (c.multiplied ? coins : 0));
    EXPECT_EQ(panel->coinUISettings.collectedAmountText->text(), "+" + std::to_string(total));
    EXPECT_EQ(panel->rvMultiplierText->text(), c.multiplied ? "x2" : "");
    if (c.token) {
        EXPECT_EQ(Balance("rvskip"), 0) << "the token is spent instead of a video";
    }
    ASSERT_FALSE(ShownCoins().empty());
    EXPECT_EQ(ShownCoins().back(), Balance("coin")) << "every landing counted in, exactly";
    EXPECT_TRUE(Shown(Screen().nextButton));
    if (c.multiplied && !c.token)
        Shot("level-success-multiplied");
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelSuccessVideoTest,
                         ::testing::Values(VideoCase{"WatchedVideo", true, false, true},
                                           VideoCase{"SkipToken", false, true, true},
                                           VideoCase{"NoVideoToShow", false, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Results the screen has no icons for: nothing paid, or only a currency it does not show, or
// one before the coins. Each still reaches the buttons.
struct RewardCase {
    const char* name;
    std::function<void(nlohmann::json&)> edit;
    bool coins;
};

class LevelSuccessRewardsTest : public LevelSuccessScreenGameTest,
                                public ::testing::WithParamInterface<RewardCase> {
protected:
    LevelSuccessRewardsTest() {
        PatchSettings(settings.Path() / "CurrencyTrackerSystemParameters.json", GetParam().edit);
    }
};

TEST_P(LevelSuccessRewardsTest, TheScreenAlwaysReachesItsButtons) {
    WinLevel(4);
    if (GetParam().coins) {
        RunToCollect();
        Click(Screen().collectButton);
        RunUntilLanded();
    }
    EXPECT_TRUE(RunUntil([this] { return Screen().CurrentState() == State::Completed; }, 600));
    EXPECT_TRUE(Shown(Screen().nextButton));
    EXPECT_TRUE(Shown(Screen().homeButton));
    EXPECT_FALSE(Shown(Screen().collectButton));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelSuccessRewardsTest,
    ::testing::Values(RewardCase{"NothingCollected",
                                 [](nlohmann::json& json) {
                                     json["levelNumberToStartEarningHammer"] = 1000;
                                     json["levelNumberToStartEarningCoin"] = 1000;
                                 },
                                 false},
                      RewardCase{"OnlyAnUnknownCurrency",
                                 [](nlohmann::json& json) {
                                     json["hammerCurrency"]["currencyId"] = "gem";
                                     json["levelNumberToStartEarningCoin"] = 1000;
                                 },
                                 false},
                      RewardCase{"AnUnknownCurrencyBeforeTheCoins",
                                 [](nlohmann::json& json) {
                                     json["hammerCurrency"]["currencyId"] = "gem";
                                 },
                                 true}),
    [](const auto& test) { return std::string(test.param.name); });

// Level 1 pays the starting gift: taps do not hurry its screen, and the gift follows the
// level's coins as a second batch with its line, without a video.
TEST_F(LevelSuccessScreenGameTest, TheFirstLevelIgnoresTapsAndPaysTheGiftAsASecondBatch) {
    WinLevel(0);
    ASSERT_EQ(Screen().CurrentState(), State::WaitingToShowTopHammerIndicator);
    Tap();
    EXPECT_EQ(Screen().CurrentState(), State::WaitingToShowTopHammerIndicator);
    RunToCollect();
    EXPECT_FALSE(Shown(Screen().startingGiftText));
    EXPECT_FALSE(Shown(Screen().watchRVButton));
    Click(Screen().collectButton);
    // The gift comes once the level's coins have landed.
    ASSERT_TRUE(RunUntil([this] { return Shown(Screen().startingGiftText); }, 600));
    RunToCollect();
    EXPECT_EQ(Screen().collectedCurrencyPanel->coinUISettings.collectedAmountText->text(), "+500");
    // The gift's line stands under the amount, clear of it.
    const auto box = [](engine::GameObject& part) {
        return engine::UiFactory::RectOf(part).GetWorldCorners();
    };
    const auto amount =
        box(Screen().collectedCurrencyPanel->coinUISettings.collectedAmountText->gameObject());
    const auto gift = box(*Screen().startingGiftText.Get());
    EXPECT_LE(gift[1].y, amount[0].y) << "gift top " << gift[1].y << ", amount bottom "
                                      << amount[0].y;
    // ... and its words stay readable over the gift's coins bursting around it: the line is
    // drawn on its own card above the layer the coins fly in.
    int coinsShown = 0;
    for (auto* icon : Screen().collectedCurrencyPanel->poolParent->gameObject()
                          .GetComponentsInChildren<engine::Image>())
        coinsShown += icon->gameObject().activeInHierarchy() ? 1 : 0;
    EXPECT_GT(coinsShown, 0) << "the gift's coins are out";
    auto* coinLayer =
        Screen().collectedCurrencyPanel->poolParent->gameObject().GetComponent<engine::Canvas>();
    auto* giftLayer = Screen().startingGiftText->GetComponentInParent<engine::Canvas>();
    ASSERT_NE(coinLayer, nullptr);
    ASSERT_NE(giftLayer, nullptr);
    EXPECT_GT(giftLayer->sortingOrder(), coinLayer->sortingOrder())
        << "the coins fly over the gift's line";
    EXPECT_NE(Screen().startingGiftText->GetComponent<engine::Image>(), nullptr)
        << "the line has a card of its own under its words";
    Shot("level-success-gift");
    Click(Screen().collectButton);
    EXPECT_FALSE(Shown(Screen().startingGiftText));
    ASSERT_TRUE(RunUntil([this] { return Screen().CurrentState() == State::Completed; }, 900));
    RunUntilLanded();
    EXPECT_EQ(ShownCoins().back(), Balance("coin"));
    EXPECT_EQ(Balance("coin"), CoinLine() + 500);
}

TEST_F(LevelSuccessScreenGameTest, HomeLeavesTheLevelForTheHomeScreen) {
    WinLevel(4);
    ASSERT_TRUE(RunUntil([this] { return Shown(Screen().collectButton); }, 600));
    Click(Screen().collectButton);
    Click(Screen().homeButton);
    ASSERT_TRUE(RunUntil([] { return Open(Names::HomeScreen); }, 600));
    EXPECT_FALSE(Open(Names::LevelSuccessScreen));
    EXPECT_EQ(Missing("coin"), 0.0f) << "nothing is held back on the bar once the screen is gone";
}

}  // namespace

namespace {

namespace FtueFlow = korvel::Plovets::Gameflow::FtueFlow;
using FtueFlow::Domain::FlagTypes;
using FtueFlow::Domain::FtueInterruptTypes;

// The points a tutorial may wait at or take over: the coins offered after the hammers raise
// their flag, each Collect raises the navigation flag with the way on shown; an armed
// collection point takes the coins in without the button, an armed bonus point holds the way
// on back once and lets the next Collect go its normal way.
TEST_F(LevelSuccessScreenGameTest, ATutorialCanWaitForTheCollectionAndHoldTheWayOnBack) {
    std::vector<FlagTypes> raised;
    auto heard = FtueFlow::FtueFlags::Instance().OnFlagUpdated.SubscribeScoped(
        [&raised](FlagTypes flag, bool on) {
            if (on)
                raised.push_back(flag);
        });
    WinLevel(0);
    RunToCollect();
    EXPECT_EQ(raised, std::vector<FlagTypes>{FlagTypes::AtSuccessPanelCoinCollection});

    FtueFlow::FtueInterrupts::Instance().SetFlag(FtueInterruptTypes::BonusCoinFlow);
    Click(Screen().collectButton);
    EXPECT_FALSE(Shown(Screen().homeButton)) << "held back by the tutorial";
    EXPECT_FALSE(FtueFlow::FtueInterrupts::Instance().IsArmed(FtueInterruptTypes::BonusCoinFlow));
    EXPECT_EQ(raised.size(), 1U);
    // The gift's Collect goes the normal way.
    ASSERT_TRUE(RunUntil([this] { return Shown(Screen().startingGiftText); }, 600));
    RunToCollect();
    Click(Screen().collectButton);
    EXPECT_TRUE(Shown(Screen().homeButton));
    EXPECT_EQ(raised.back(), FlagTypes::AtSuccessPanelNavigation);
    for (auto flag : {FlagTypes::AtSuccessPanelCoinCollection, FlagTypes::AtSuccessPanelNavigation})
        FtueFlow::FtueFlags::Instance().ClearFlag(flag);
}

TEST_F(LevelSuccessScreenGameTest, AnArmedCollectionPointTakesTheCoinsInWithoutTheButton) {
    FtueFlow::FtueInterrupts::Instance().SetFlag(FtueInterruptTypes::CoinCollectionAtStage1Success);
    WinLevel(4);
    ASSERT_TRUE(RunUntil([this] { return Shown(Screen().homeButton); }, 900));
    EXPECT_FALSE(Shown(Screen().collectButton));
    EXPECT_FALSE(
        FtueFlow::FtueInterrupts::Instance().IsArmed(FtueInterruptTypes::CoinCollectionAtStage1Success));
    FtueFlow::FtueFlags::Instance().ClearFlag(FlagTypes::AtSuccessPanelNavigation);
}

}  // namespace
