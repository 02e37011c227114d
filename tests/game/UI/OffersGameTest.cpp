// The in-level offers in the running game, online, headless, with the desktop network drawing
// its house videos, from the first scene and with real clicks: the gold offer declined leaves
// wallet and top bar alone, accepted puts its coins in the wallet and flies them to the top
// bar, whose counter comes to the wallet's total exactly; the skip-level offer declined leaves
// the level running, watched ends it as won and raises the saved level index; a failed video
// shows the ad-not-ready state; a skip token's animation gives its reward once, cut short by a
// tap, by a level change or by the UI; the offer screen goes with a won stage and comes back
// with the next, and stands in the main menu too. Each popup is kept as a screenshot.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commons/Persistence/CommonData.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Ads/HouseAdScreen.h"
#include "game/UI/Elements/Offers/GoldOfferPopup.h"
#include "game/UI/Elements/Offers/SkipLevelPopup.h"
#include "game/UI/Elements/TopIndicators/CurrencyIndicatorUI.h"
#include "game/UI/Feedback/RVSkipFeedbackDisplayPanel.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/LevelSuccessScreen.h"
#include "game/UI/Screens/OfferScreen.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/SettingsPatch.h"
#include "tests/game/support/LevelHand.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Plovets::CoreGameplay::GameplayEvents;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;
using korvel::Plovets::Init::GameSystems;
namespace Names = korvel::Plovets::UI::UIElementNames;
namespace Offers = korvel::Plovets::UI::Elements::Offers;
using korvel::Plovets::UI::Feedback::RVSkipFeedbackDisplayPanel;
using korvel::Plovets::UI::Screens::LevelSuccessScreen;
using korvel::Plovets::UI::Screens::OfferScreen;
using game_test::Coins;
using game_test::InTheBookstore;
using game_test::LevelStarted;
using game_test::Open;
using game_test::RunningUiMain;
using game_test::Shown;

constexpr int kLevelIndex = 2;

using game_test::PatchSettings;

class OffersGameTest : public ::testing::Test, protected game_test::GameRun {
protected:
    explicit OffersGameTest(bool online = true) {
        if (online)
            network = std::make_shared<engine::DesktopReachabilityService>(true);
        game_test::PatchDesktopAds(settings.Path(), [](nlohmann::json& desktop) {
            desktop["loadDelaySeconds"] = 0.1;
            desktop["rewardedSeconds"] = 2.0;
            desktop["presentWhenHeadless"] = true;
        });
        // No interstitial between the offers; the skip-level offer after one second of play.
        PatchSettings(settings.Path() / "ForcedAdControllerParameters.json", [](nlohmann::json& json) {
            json["commercialBreakAdRule"]["minLevelAllowedToDisplayAd"] = 1000;
        });
        PatchSettings(settings.Path() / "RVSystemParameters.json",
              [](nlohmann::json& json) { json["skipLevelRV"]["threshold"] = 1; });
    }

    void LaunchLevel() {
        Launch(kLevelIndex);
        ASSERT_TRUE(RunUntil([] { return game_test::LaunchScreenClosed(); }));
        ASSERT_TRUE(RunUntil([] { return LevelStarted(); }));
        ASSERT_TRUE(RunUntil([this] { return Screen() != nullptr; }, 120))
            << "the offer screen opens with the stage";
    }
    OfferScreen* Screen() {
        return Open(Names::OfferScreen) ? engine::Object::FindObjectOfType<OfferScreen>() : nullptr;
    }
    template <class T>
    T& Popup() {
        return *engine::Object::FindObjectOfType<T>();
    }
    void Click(const engine::Component& part) { game_test::ClickUi(*engine, platform, part); }
    void Click(const engine::Handle<engine::GameObject>& part) {
        Click(part.Get()->transform());
    }
    // A click on the dimmed overlay, above the popup's card.
    void ClickOverlay() {
        using Type = engine::PlatformPointerEvent::Type;
        const float x = static_cast<float>(platform.ScreenWidth()) * 0.5f;
        const float y = static_cast<float>(platform.ScreenHeight()) * 0.08f;
        platform.QueuePointer({Type::Down, x, y, 0});
        engine->Step();
        platform.QueuePointer({Type::Up, x, y, 0});
        Frames(2);
    }
    void Shot(const std::string& name) { EXPECT_TRUE(Screenshot(name)); }
    // The coin counter the top bar shows now.
    static std::string CoinCounter() {
        using korvel::Plovets::UI::Elements::TopIndicators::CurrencyIndicatorUI;
        for (auto* counter : engine::Object::FindObjectsOfType<CurrencyIndicatorUI>(false)) {
            if (counter->CurrencyId() == "coin" && counter->gameObject().activeInHierarchy())
                return counter->amountText.Get()->text();
        }
        return "(none)";
    }
    float CoinsInFlight() {
        return RunningUiMain().GetLevelHud()->TopIndicators().MissingCurrency("coin");
    }
    bool RewardedVideoReady() {
        auto* moneta = GameSystems::Moneta();
        return !Open(Names::HouseAdScreen) && moneta != nullptr &&
               moneta->MonetizationSystem->IsPlacementAvailable(
                   korvel::Commons::Monetization::AttributionAdPlacementType::GoldOfferRewarded);
    }
    // Waits out the house video to its end (it is watched, not closed).
    void WatchTheVideo() {
        ASSERT_TRUE(RunUntil([this] { return Open(Names::HouseAdScreen); }, 300));
        Frames(10);
        Shot("offer-video");
        ASSERT_TRUE(RunUntil([this] { return !Open(Names::HouseAdScreen); }, 300));
    }
};

TEST_F(OffersGameTest, TheGoldOfferDeclinedChangesNothingAndWatchedFliesItsCoinsToTheTopBar) {
    LaunchLevel();
    ASSERT_TRUE(RunUntil([this] { return Screen()->goldOfferActiveButton.Get()->activeSelf(); }, 60))
        << "a first start offers gold at once";
    Frames(10);
    Shot("offer-screen");
    const int before = Coins();
    EXPECT_EQ(Screen()->goldAmountText.Get()->text(), "+50");

    // Declined: the no-thanks button comes after its delay, and nothing is held back.
    Click(*Screen()->goldOfferActiveButton.Get()->GetComponent<engine::Button>());
    ASSERT_TRUE(Open(Names::GoldOfferPopup));
    auto& popup = Popup<Offers::GoldOfferPopup>();
    EXPECT_EQ(popup.descriptionText.Get()->text(), "Watch a short ad to earn 50 gold.");
    EXPECT_FALSE(popup.IsNoThanksShown());
    ClickOverlay();
    EXPECT_TRUE(Open(Names::GoldOfferPopup)) << "the overlay does nothing before the delay";
    ASSERT_TRUE(RunUntil([&] { return popup.IsNoThanksShown(); }, 150));
    Shot("gold-offer-popup");
    Click(popup.noThanksButton);
    ASSERT_TRUE(RunUntil([this] { return !Open(Names::GoldOfferPopup); }, 30));
    EXPECT_EQ(Coins(), before);
    EXPECT_FLOAT_EQ(CoinsInFlight(), 0.0f);
    EXPECT_EQ(CoinCounter(), std::to_string(before));

    // Watched: the coins are in the wallet at once and held back until they have landed.
    ASSERT_TRUE(RunUntil([this] { return RewardedVideoReady(); }, 600));
    Click(*Screen()->goldOfferActiveButton.Get()->GetComponent<engine::Button>());
    ASSERT_TRUE(Open(Names::GoldOfferPopup));
    Click(popup.watchRVButton);
    WatchTheVideo();
    ASSERT_TRUE(RunUntil([this] { return !Open(Names::GoldOfferPopup); }, 30));
    EXPECT_EQ(Coins(), before + 50);
    ASSERT_GT(CoinsInFlight(), 0.0f) << "the coins fly before they count";
    EXPECT_NE(CoinCounter(), std::to_string(before + 50));
    Frames(20);
    Shot("gold-offer-coins");
    ASSERT_TRUE(RunUntil([this] { return CoinsInFlight() == 0.0f; }, 600));
    EXPECT_EQ(CoinCounter(), std::to_string(before + 50));
    EXPECT_TRUE(RunUntil(
        [] { return RunningUiMain().GetOfferView()->GoldFlights().ActiveFlights() == 0; }, 120));
    // Used: the offer counts down to its next time.
    ASSERT_TRUE(RunUntil([this] { return Screen()->goldOfferPassiveButton.Get()->activeSelf(); }, 30));
    // The cooldown runs on the real clock: a busy machine may have spent a second or two.
    const std::string clock = Screen()->remainingTimeText.Get()->text();
    EXPECT_TRUE(clock == "10:00" || clock.rfind("09:5", 0) == 0) << clock;
    EXPECT_FALSE(Screen()->goldOfferActiveButton.Get()->activeSelf());
}

TEST_F(OffersGameTest, TheSkipLevelOfferDeclinedKeepsTheLevelAndWatchedWinsItAndSavesTheNextIndex) {
    LaunchLevel();
    EXPECT_FALSE(Screen()->skipLevelButton.Get()->activeSelf()) << "not before its threshold";
    ASSERT_TRUE(RunUntil([this] { return Screen()->skipLevelButton.Get()->activeSelf(); }, 120));
    Click(*Screen()->skipLevelButton.Get()->GetComponent<engine::Button>());
    ASSERT_TRUE(Open(Names::SkipLevelPopup));
    auto& popup = Popup<Offers::SkipLevelPopup>();
    ASSERT_TRUE(RunUntil([&] { return popup.IsNoThanksShown(); }, 150));
    Shot("skip-level-popup");
    // After the delay a click on the overlay says no thanks.
    ClickOverlay();
    ASSERT_TRUE(RunUntil([this] { return !Open(Names::SkipLevelPopup); }, 30));
    Frames(30);
    EXPECT_EQ(game_test::RunningLevelManager()->State(), LevelState::Started);
    EXPECT_EQ(GameSystems::Flux()->LevelIndex(), kLevelIndex);

    std::optional<float> remaining;
    auto heard = GameplayEvents::OnLevelResulted.SubscribeScoped([&](const auto&, const auto& result) {
        if (result.success)
            remaining = result.remainingTime;
    });
    ASSERT_TRUE(RunUntil([this] { return RewardedVideoReady(); }, 600));
    Click(*Screen()->skipLevelButton.Get()->GetComponent<engine::Button>());
    ASSERT_TRUE(Open(Names::SkipLevelPopup));
    Click(popup.watchRVButton);
    WatchTheVideo();
    ASSERT_TRUE(RunUntil([&] { return remaining.has_value(); }, 30));
    EXPECT_FLOAT_EQ(*remaining, -1.0f);
    EXPECT_FALSE(Open(Names::SkipLevelPopup));
    EXPECT_FALSE(Open(Names::OfferScreen)) << "the won level's offers go with it";
    EXPECT_EQ(GameSystems::Flux()->LevelIndex(), kLevelIndex + 1);
    // A late second answer finds no level running: nothing more is skipped.
    GameplayEvents::TriggerSkipLevelRVWatched();
    EXPECT_EQ(GameSystems::Flux()->LevelIndex(), kLevelIndex + 1);
    // The raised index is in the file (written late in the frame): a fresh reader finds it.
    Frames(2);
    korvel::Commons::Persistence reread(folder.Path());
    EXPECT_EQ(reread.GetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, -1),
              kLevelIndex + 1);
    // The won level shows its success screen; the player goes through it to Next, which
    // starts the next level without the skip offer.
    ASSERT_TRUE(RunUntil([this] { return Open(Names::LevelSuccessScreen); }, 120));
    auto& success = *engine::Object::FindObjectOfType<LevelSuccessScreen>(true);
    ASSERT_TRUE(RunUntil([&] { return Shown(success.collectButton); }, 900));
    Click(success.collectButton);
    ASSERT_TRUE(RunUntil([&] { return Shown(success.nextButton); }, 900));
    EXPECT_EQ(game_test::RunningLevelManager()->Parameters().levelIndex, kLevelIndex)
        << "the next level waits for Next";
    Click(success.nextButton);
    ASSERT_TRUE(RunUntil([this] {
        auto* manager = game_test::RunningLevelManager();
        return manager->State() == LevelState::Started &&
               manager->Parameters().levelIndex == kLevelIndex + 1 && Screen() != nullptr;
    }, 600));
    EXPECT_FALSE(Open(Names::LevelSuccessScreen));
    EXPECT_FALSE(Screen()->skipLevelButton.Get()->activeSelf());
    EXPECT_EQ(GameSystems::Flux()->LevelIndex(), kLevelIndex + 1) << "raised once";
}

TEST_F(OffersGameTest, ASkipTokensAnimationGivesItsRewardOnceWhenTappedOrCutByALevelChange) {
    LaunchLevel();
    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    (void)wallet.AddCurrency("rvskip", 3, true);
    auto& lives = *GameSystems::Core()->PlayerLivesSystem;
    lives.AddLives(-2);
    const int fewer = lives.CurrentLives();

    // Tapped: the reward comes at the tap; the clip's own end gives nothing more.
    lives.WatchRewardedVideo();
    ASSERT_TRUE(Open(Names::RVSkipFeedbackDisplayPanel));
    auto& panel = Popup<RVSkipFeedbackDisplayPanel>();
    EXPECT_TRUE(panel.IsPlaying());
    Frames(30);
    Shot("skip-token-used");
    EXPECT_EQ(lives.CurrentLives(), fewer) << "not before the animation has played";
    Click(panel);
    EXPECT_EQ(lives.CurrentLives(), fewer + 1);
    EXPECT_EQ(wallet.GetCurrencyBalance("rvskip"), 2);
    ASSERT_TRUE(RunUntil([this] { return !Open(Names::RVSkipFeedbackDisplayPanel); }, 30));
    Frames(120);
    EXPECT_EQ(lives.CurrentLives(), fewer + 1);
    EXPECT_EQ(wallet.GetCurrencyBalance("rvskip"), 2);

    // Closed by the UI itself while it plays: the reward is not lost with it.
    lives.WatchRewardedVideo();
    ASSERT_TRUE(panel.IsPlaying());
    ASSERT_TRUE(engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true)
                    ->Sorbel()
                    ->Close(Names::RVSkipFeedbackDisplayPanel)
                    .IsSuccess());
    Frames(120);
    EXPECT_EQ(lives.CurrentLives(), fewer + 2);
    EXPECT_EQ(wallet.GetCurrencyBalance("rvskip"), 1);

    // Cut by leaving the level (which costs its own life): the video's answer still comes, once.
    std::vector<bool> answers;
    GameSystems::Moneta()->RVSystem->WatchRewardedVideo(
        korvel::Commons::Monetization::RVType::IdleCoin,
        [&answers](bool rewarded) { answers.push_back(rewarded); });
    ASSERT_TRUE(Open(Names::RVSkipFeedbackDisplayPanel));
    EXPECT_TRUE(answers.empty());
    GameSystems::Flux()->QuitLevelCommand([] {});
    ASSERT_TRUE(RunUntil([this] { return !Open(Names::RVSkipFeedbackDisplayPanel); }, 120));
    Frames(120);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(wallet.GetCurrencyBalance("rvskip"), 0);
}

TEST_F(OffersGameTest, InTheBookstoreTheGoldOfferShowsOverTheHomeScreenWithoutTheSkipOffer) {
    ASSERT_TRUE(LaunchInTheBookstore(
        6,
        [this] {
            return InTheBookstore() && Open(Names::HomeScreen) && Screen() != nullptr &&
                   Screen()->goldOfferActiveButton.Get()->activeSelf();
        },
        600));
    Frames(30);
    EXPECT_FALSE(Screen()->skipLevelButton.Get()->activeSelf());
    Shot("offer-home");
    Click(*Screen()->goldOfferActiveButton.Get()->GetComponent<engine::Button>());
    EXPECT_TRUE(Open(Names::GoldOfferPopup));
}

TEST_F(OffersGameTest, TheOfferScreenGoesWithAWonStageAndComesBackWithTheNext) {
    Launch(14);  // two phases
    ASSERT_TRUE(RunUntil([] { return game_test::LaunchScreenClosed(); }));
    ASSERT_TRUE(RunUntil([this] { return LevelStarted() && Screen() != nullptr; }));
    std::optional<bool> openAtCompletion;
    auto completed = GameplayEvents::OnStageCompleted.SubscribeScoped(
        [&](auto, int, int) { openAtCompletion = Open(Names::OfferScreen); });
    game_test::LevelHand hand(*engine, platform);
    for (const auto& piece : hand.Pieces()) {
        if (piece)
            hand.DragToItsPlace(*piece);
    }
    ASSERT_TRUE(RunUntil([&] { return openAtCompletion.has_value(); }, 120));
    EXPECT_FALSE(*openAtCompletion);
    EXPECT_FALSE(Open(Names::OfferScreen)) << "no offer during the hand-over";
    ASSERT_TRUE(RunUntil([this] { return Screen() != nullptr; }, 600)) << "the next stage brings it back";
    EXPECT_EQ(game_test::RunningLevelManager()->StageNumber(), 2);
}

class OfflineOffersGameTest : public OffersGameTest {
protected:
    OfflineOffersGameTest() : OffersGameTest(false) {}
};

TEST_F(OfflineOffersGameTest, AFailedVideoShowsTheAdNotReadyStateAndItsCloseButtonClosesThePopup) {
    LaunchLevel();
    ASSERT_TRUE(RunUntil([this] { return Screen()->goldOfferActiveButton.Get()->activeSelf(); }, 60));
    const int before = Coins();
    Click(*Screen()->goldOfferActiveButton.Get()->GetComponent<engine::Button>());
    auto& popup = Popup<Offers::GoldOfferPopup>();
    Click(popup.watchRVButton);
    ASSERT_TRUE(RunUntil([&] { return popup.IsAdNotReadyShown(); }, 60));
    EXPECT_FALSE(popup.watchRVButton.Get()->activeSelf());
    EXPECT_TRUE(popup.NoThanksTimer().empty()) << "the failure stops the no-thanks delay";
    Frames(200);
    EXPECT_FALSE(popup.IsNoThanksShown());
    Shot("gold-offer-not-ready");
    Click(popup.adNotReadyPanelCloseButton);
    ASSERT_TRUE(RunUntil([this] { return !Open(Names::GoldOfferPopup); }, 30));
    EXPECT_EQ(Coins(), before);
    EXPECT_FLOAT_EQ(CoinsInFlight(), 0.0f);

    // Opened again it starts over: the watch button, and a fresh no-thanks delay.
    Click(*Screen()->goldOfferActiveButton.Get()->GetComponent<engine::Button>());
    ASSERT_TRUE(Open(Names::GoldOfferPopup));
    EXPECT_TRUE(popup.watchRVButton.Get()->activeSelf());
    EXPECT_FALSE(popup.IsAdNotReadyShown());
    EXPECT_FALSE(popup.IsNoThanksShown());
    EXPECT_FALSE(popup.NoThanksTimer().empty());
    // The end of a timer it no longer waits for shows nothing.
    popup.OnNoThanksTimerCompleted("an-earlier-timer");
    EXPECT_FALSE(popup.IsNoThanksShown());
}

}  // namespace
