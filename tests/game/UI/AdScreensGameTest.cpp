// The ads' screens in the running game, online, headless, with the desktop network drawing its
// house ads: between levels an interstitial comes after its countdown and a click on its close
// control ends it; the extra-time video gives its time only when watched to its end; every
// countdown answers once; the no-internet blocker comes and goes with the network. Each screen
// is kept as a screenshot to look at.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commons/Persistence/CommonData.h"
#include "commons/monetization/MonetizationPersistence.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/services/FakeHttpService.h"
#include "engine/services/ReachabilityPingService.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiModule.h"
#include "game/CoreGameplay/CoreFeature.h"
#include "game/CoreGameplay/GameplayEvents.h"
#include "game/Init/GameScenes.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Ads/AdOverlayScreen.h"
#include "game/UI/Elements/Ads/HouseAdScreen.h"
#include "game/UI/Elements/Ads/PlaneModeControllerUI.h"
#include "game/UI/Elements/Shop/StoreDialog.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/LevelSuccessScreen.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/SettingsPatch.h"
#include "tests/game/support/LevelHand.h"
#include "tests/game/support/TempFolder.h"
#include "tests/game/support/UiClick.h"

namespace {

using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState;
using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::UI::Elements::Shop::StoreDialog;
namespace Names = korvel::Plovets::UI::UIElementNames;
namespace Ads = korvel::Plovets::UI::Elements::Ads;

using game_test::PatchSettings;

// Tests share one pattern: patch settings, launch a level, wait until the ads are loaded, then act
// through real clicks. Waits on a condition use RunUntil, and checks tied to a time use Frames.
class AdScreensGameTest : public ::testing::Test, protected game_test::GameRun {
protected:
    // The patches are made here because they have to be on disk before Launch reads them. Tests
    // that need further changes patch again before they call LaunchLevel.
    AdScreensGameTest() {
        // Starts online. The blocker test later switches this same object off and on to play a
        // lost connection.
        network = std::make_shared<engine::DesktopReachabilityService>(true);
        // Quick house ads that a headless run draws, and forced ads from the first level on.
        game_test::PatchDesktopAds(settings.Path(), [](nlohmann::json& desktop) {
            // The lengths below set the waits in the tests: an untouched interstitial lasts 4 s,
            // about 240 steps, and a rewarded video 2 s, about 120 steps.
            desktop["loadDelaySeconds"] = 0.1;
            desktop["interstitialSeconds"] = 4.0;
            desktop["rewardedSeconds"] = 2.0;
            desktop["presentWhenHeadless"] = true;
        });
        // The extra-time offer as a timed level would make it.
        PatchSettings(settings.Path() / "LevelManagerParameters.json", [](nlohmann::json& json) {
            // Walks the whole record, objects and arrays alike, and changes each offerSettings it
            // meets at any depth. It is a named std::function because the lambda has to call
            // itself. Plain values end the descent.
            std::function<void(nlohmann::json&)> visit = [&visit](nlohmann::json& node) {
                if (!node.is_object() && !node.is_array())
                    return;
                if (node.is_object() && node.contains("offerSettings")) {
                    node["offerSettings"]["duration"] = 30;
                    node["offerSettings"]["canWatchRVToGetExtraTime"] = true;
                }
                for (auto& child : node)
                    visit(child);
            };
            visit(json);
        });
        PatchSettings(settings.Path() / "ForcedAdControllerParameters.json", [](nlohmann::json& json) {
            // Makes forced ads possible from the first level. Tests that must not be interrupted
            // by one raise this to 100.
            json["commercialBreakAdRule"]["minLevelAllowedToDisplayAd"] = 1;
            for (const char* field :
                 {"cooldownForInterstitialHome", "minCooldownForInterstitialHome",
                  "cooldownForInterstitialLevel", "minCooldownForInterstitialLevel"}) {
                // With every cooldown at 0, the time since the last ad cannot hold back the next
                // one.
                json["sharedCooldownChecker"][field] = 0;
            }
        });
    }
    // Waits for the launch screen to close and then for the level to have started, so clicks and
    // drags meet a level in play. Failed assertions leave only this helper.
    void LaunchLevel(int levelIndex = 2) {
        Launch(levelIndex);
        ASSERT_TRUE(RunUntil([] { return game_test::LaunchScreenClosed(); }));
        ASSERT_TRUE(RunUntil([] {
            auto* manager = game_test::RunningLevelManager();
            return manager != nullptr && manager->State() == LevelState::Started;
        }));
    }
    // Steps an exact number of frames, which the countdown checks need. The counts in this file
    // take 60 steps as one second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine->Step();
    }
    korvel::Plovets::UI::UiMain& Ui() { return game_test::RunningUiMain(); }
    korvel::Commons::Sorbel::Sorbel& Root() { return game_test::RunningUiRoot(); }
    bool Open(const char* id) { return Root().IsActive(id); }
    void Click(const engine::Component& part) { game_test::ClickUi(*engine, platform, part); }
    void Shot(const std::string& name) { EXPECT_TRUE(Screenshot(name)); }
    // Both video kinds loaded and ready to be shown.
    bool AdsReady() {
        // An ad or countdown still on screen counts as not ready. Waiting on this therefore also
        // waits for a running ad to finish, not just for the next ones to load.
        if (Open(Names::AdOverlayScreen) || Open(Names::HouseAdScreen))
            return false;
        auto* moneta = GameSystems::Moneta();
        using P = korvel::Commons::Monetization::AttributionAdPlacementType;
        // The monetization systems are null until the game has built them, so the pointer is
        // tested before either placement is asked for. One placement stands for the forced ads and
        // the other for the rewarded videos.
        return moneta != nullptr &&
               moneta->MonetizationSystem->IsPlacementAvailable(P::CommercialBreakEarlyLevels) &&
               moneta->MonetizationSystem->IsPlacementAvailable(P::GenericRewarded);
    }
    // Wins the running level with real drags.
    void WinTheLevel() {
        game_test::LevelHand hand(*engine, platform);
        const auto won = hand.PlayToResult([this](auto done) { return RunUntil(done); });
        // Comparing with a filled optional rejects both a lost level and one that never reached a
        // result.
        ASSERT_EQ(won, std::optional<bool>(true));
    }
    // On the success screen: Collect when the coins wait, then the next level.
    void PlayTheNextLevel() {
        using korvel::Plovets::UI::Screens::LevelSuccessScreen;
        // A handle may be empty, so it is tested first. Checking the whole hierarchy means that a
        // button under a hidden parent does not count as shown.
        auto shown = [](const engine::Handle<engine::GameObject>& part) {
            return part && part->activeInHierarchy();
        };
        LevelSuccessScreen* success = nullptr;
        // The screen is looked up again on each try, since it may not exist yet and its buttons
        // may appear later than the screen itself.
        ASSERT_TRUE(RunUntil([&] {
            success = engine::Object::FindObjectOfType<LevelSuccessScreen>();
            return success != nullptr && (shown(success->collectButton) || shown(success->nextButton));
        }, 900));
        if (shown(success->collectButton))
            Click(*success->collectButton->GetComponent<engine::Button>());
        // After Collect, the next button takes a while to appear. If it was already showing, this
        // returns straight away.
        ASSERT_TRUE(RunUntil([&] { return shown(success->nextButton); }, 300));
        Click(*success->nextButton->GetComponent<engine::Button>());
    }
};

TEST_F(AdScreensGameTest,
       BetweenLevelsAnInterstitialComesAfterItsCountdownAndItsCloseControlEndsIt) {
    LaunchLevel();
    ASSERT_NE(Ui().GetHouseAdPresenter(), nullptr);
    // The launched level's own set-up ad runs out by itself first.
    ASSERT_TRUE(RunUntil([this] { return AdsReady(); }, 1200));
    // Read after the launched level's own ad has ended, so that ad is already counted and the test
    // can expect exactly one more.
    const int interstitialsBefore = GameSystems::Moneta()->MonetizationSystem->GetAdDisplayCount(
        korvel::Commons::Monetization::AttributionAdPlacementType::CommercialBreak);
    WinTheLevel();
    PlayTheNextLevel();

    // The next level is set up, and its forced ad is announced first.
    auto* countdown = static_cast<Ads::AdOverlayScreen*>(nullptr);
    // Stops as soon as the countdown is found running, while it still shows its first number.
    ASSERT_TRUE(RunUntil([&] {
        countdown = engine::Object::FindObjectOfType<Ads::AdOverlayScreen>();
        return countdown != nullptr && countdown->IsCountingDown();
    }));
    EXPECT_EQ(countdown->counterDisplay.Get()->text(), "3");
    EXPECT_FALSE(Open(Names::HouseAdScreen)) << "no ad before its countdown has run";
    // 70 steps are a little over one second, enough to go from 3 to 2 and well short of the next
    // change.
    Frames(70);
    EXPECT_EQ(countdown->counterDisplay.Get()->text(), "2");
    Shot("ad-countdown");

    // About 110 steps of the three-second countdown are left, so 200 is ample.
    ASSERT_TRUE(RunUntil([this] { return Open(Names::HouseAdScreen); }, 200));
    EXPECT_FALSE(countdown->IsCountingDown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "the game stands still under the ad";
    // 40 steps are about two thirds of a second. The 4 s ad then has some 3.3 s left, and the
    // label still reads 4 because it rounds up. The ad's clock must run while the game's time
    // scale is 0.
    Frames(40);
    Shot("house-interstitial");
    auto* house = engine::Object::FindObjectOfType<Ads::HouseAdScreen>();
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->countdownLabel.Get()->text(), "Ad ends in 4 s");
    Click(*house->closeButton.Get());
    // The ad had more than three seconds left, so closing within 10 steps is the work of the click
    // and not of the ad running out.
    ASSERT_TRUE(RunUntil([this] { return !Open(Names::HouseAdScreen); }, 10));
    RunUntil([this] { return !Open(Names::AdOverlayScreen); }, 10);
    EXPECT_FALSE(Open(Names::AdOverlayScreen)) << "the overlay goes with the ad";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(GameSystems::Moneta()->MonetizationSystem->GetAdDisplayCount(
                  korvel::Commons::Monetization::AttributionAdPlacementType::CommercialBreak),
              interstitialsBefore + 1);
    // The ad came and went over the new level without ending it or changing its state.
    EXPECT_EQ(game_test::RunningLevelManager()->State(), LevelState::Started);
}

// Each reward is tried twice, closed early and then watched through, with a wait for a freshly
// loaded video in between. The reward is checked some frames after the screen has gone, so a late
// one would be seen.
TEST_F(AdScreensGameTest, TheExtraTimeAndLifeVideosRewardOnlyWhenWatchedToTheirEnd) {
    LaunchLevel();
    ASSERT_TRUE(RunUntil([this] { return AdsReady(); }, 1200));
    auto& clock = game_test::RunningLevelManager()->GetStageController().TimeController();
    const float extra = static_cast<float>(clock.ExtraTimeDuration());
    // With no extra time to give, a granted reward and a refused one would look the same below.
    ASSERT_GT(extra, 0.0f);

    // Closed early: nothing.
    float before = clock.RemainingTime();
    clock.WatchRewardedVideo();
    ASSERT_TRUE(RunUntil([this] { return Open(Names::HouseAdScreen); }, 300));
    // 10 steps into a video of about 120, so the click that follows closes it well before its end.
    Frames(10);
    Shot("house-rewarded");
    Click(*engine::Object::FindObjectOfType<Ads::HouseAdScreen>()->closeButton.Get());
    ASSERT_TRUE(RunUntil([this] { return !Open(Names::HouseAdScreen); }, 10));
    Frames(10);
    // An exact comparison: no time was added, and the clock did not run down over these frames
    // either.
    EXPECT_FLOAT_EQ(clock.RemainingTime(), before);

    // Watched to its end: the time, once. The video reloads a few seconds after it closed.
    ASSERT_TRUE(RunUntil([this] { return AdsReady(); }, 600));
    before = clock.RemainingTime();
    clock.WatchRewardedVideo();
    ASSERT_TRUE(RunUntil([this] { return Open(Names::HouseAdScreen); }, 300));
    // No click this time. The video lasts about 120 steps and ends by itself within the 200
    // allowed.
    ASSERT_TRUE(RunUntil([this] { return !Open(Names::HouseAdScreen); }, 200));
    Frames(10);
    // The half second allows for a little play on the clock. A reward given twice would overshoot
    // by a further full extra time and fail, provided that is longer than the tolerance.
    EXPECT_NEAR(clock.RemainingTime(), before + extra, 0.5f);

    // The lives popup's video: a life only for a video watched to its end.
    auto& lives = *GameSystems::Core()->PlayerLivesSystem;
    // Going two lives down leaves room to see a gain, and also to see a wrong second one that a
    // full count might hide.
    lives.AddLives(-2);
    const int fewer = lives.CurrentLives();
    ASSERT_TRUE(RunUntil([this] { return AdsReady(); }, 600));
    lives.WatchRewardedVideo();
    ASSERT_TRUE(RunUntil([this] { return Open(Names::HouseAdScreen); }, 300));
    Click(*engine::Object::FindObjectOfType<Ads::HouseAdScreen>()->closeButton.Get());
    Frames(10);
    // The early close must leave the count alone; the watched video after it must raise it by
    // exactly one.
    EXPECT_EQ(lives.CurrentLives(), fewer);
    ASSERT_TRUE(RunUntil([this] { return AdsReady(); }, 600));
    lives.WatchRewardedVideo();
    ASSERT_TRUE(RunUntil([this] { return Open(Names::HouseAdScreen); }, 300));
    ASSERT_TRUE(RunUntil([this] { return !Open(Names::HouseAdScreen); }, 200));
    Frames(10);
    EXPECT_EQ(lives.CurrentLives(), fewer + 1);
}

// Drives the overlay view directly, without any ad behind it, so that each way a countdown can end
// is tried by itself.
TEST_F(AdScreensGameTest, EveryCountdownAnswersOnceShownOrCancelled) {
    LaunchLevel();
    auto* view = Ui().GetAdOverlayView();
    ASSERT_NE(view, nullptr);
    // The step counts below are worked out for three seconds, so another setting would make them
    // meaningless.
    ASSERT_EQ(view->Property()->AdDisplaysInSeconds, 3);
    std::vector<std::string> heard;
    // Builds an answer callback that writes down who was answered and how. Whole lists are
    // compared afterwards, so a second answer to the same caller shows up as an extra entry.
    auto record = [&heard](const char* who) {
        return [&heard, who](bool shown) {
            heard.push_back(std::string(who) + (shown ? " shown" : " cancelled"));
        };
    };
    // Null until the first ShowOverlay. The text helper holds a reference to this pointer and may
    // be called only after it has been filled in.
    auto* screen = static_cast<Ads::AdOverlayScreen*>(nullptr);
    auto text = [&screen] { return screen->counterDisplay.Get()->text(); };

    // A full countdown: 3, 2, 1, then the answer three seconds after it began.
    view->ShowOverlay(record("first"), true);
    screen = engine::Object::FindObjectOfType<Ads::AdOverlayScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(text(), "3");
    // One step past the full second, to be clear of the boundary. The running totals are 61 steps
    // for 2, 121 for 1 and 181 for the answer.
    Frames(61);
    EXPECT_EQ(text(), "2");
    Frames(60);
    EXPECT_EQ(text(), "1");
    // Two seconds in, and the caller has not been answered yet.
    EXPECT_TRUE(heard.empty());
    Frames(60);
    EXPECT_EQ(heard, std::vector<std::string>{"first shown"});
    EXPECT_EQ(text(), "");
    EXPECT_FALSE(screen->overlayObject.Get()->activeSelf());

    // Replaced, hidden, and closed with the screen: each cancelled once.
    heard.clear();
    // Replaced after 20 steps by the next ShowOverlay, which has to cancel this caller before it
    // starts its own countdown.
    view->ShowOverlay(record("replaced"), true);
    Frames(20);
    view->ShowOverlay(record("second"), true);
    Frames(20);
    view->HideOverlay();
    view->ShowOverlay(record("closed"), true);
    ASSERT_TRUE(Root().Close(Names::AdOverlayScreen).IsSuccess());
    // 300 steps are five seconds, longer than a whole countdown, so one that survived its
    // cancelling would have answered "shown" by now.
    Frames(300);
    EXPECT_EQ(heard, (std::vector<std::string>{"replaced cancelled", "second cancelled",
                                               "closed cancelled"}));

    // Without a countdown, with none to run, or with the whole UI hidden: shown at once.
    heard.clear();
    view->ShowOverlay(record("plain"), false);
    // Zero seconds leaves nothing to count, so the caller is answered inside ShowOverlay. The
    // value is put back to 3 afterwards, so that the hidden case really has a countdown to skip.
    view->Property()->AdDisplaysInSeconds = 0;
    view->ShowOverlay(record("zero"), true);
    view->Property()->AdDisplaysInSeconds = 3;
    // While the whole UI is disabled nobody could see a countdown, so the ad must not be held up
    // by one.
    Root().SetEnabled(false);
    view->ShowOverlay(record("hidden"), true);
    Root().SetEnabled(true);
    // No frame has been stepped since the list was cleared, so all three answers came during the
    // calls themselves.
    EXPECT_EQ(heard, (std::vector<std::string>{"plain shown", "zero shown", "hidden shown"}));
    EXPECT_FALSE(screen->overlayObject.Get()->activeSelf());
    view->HideOverlay();
}

TEST_F(AdScreensGameTest, TheBlockerComesWhenTheNetworkGoesAndTryAgainLiftsItWhenItIsBack) {
    // A check each second notices the lost network quickly, while the automatic reconnect at 30 s
    // lies far beyond the short waits around the Try Again button.
    PatchSettings(settings.Path() / "PlaneModeSystemParameters.json", [](nlohmann::json& json) {
        json["planeModeEnabled"] = true;
        json["CheckConnectionInterval"] = 1.0;
        json["AutoReconnectInterval"] = 30.0;
    });
    PatchSettings(settings.Path() / "ForcedAdControllerParameters.json", [](nlohmann::json& json) {
        // Keeps forced ads away, since one could cover the blocker and take its clicks.
        json["commercialBreakAdRule"]["minLevelAllowedToDisplayAd"] = 100;
    });
    LaunchLevel();
    auto* blocker = engine::Object::FindObjectOfType<Ads::PlaneModeControllerUI>(true);
    ASSERT_NE(blocker, nullptr);
    // Two seconds, time for about two connection checks to pass without the blocker appearing.
    Frames(120);
    EXPECT_FALSE(blocker->popUpBlocker.Get()->activeSelf()) << "online: play goes on";

    network->SetReachable(false);
    ASSERT_TRUE(RunUntil([&] { return blocker->IsInGamePopupOpen(); }, 600));
    Frames(5);
    EXPECT_TRUE(blocker->popUpBlocker.Get()->activeInHierarchy());
    Shot("no-internet");

    // A retry that still finds nothing shakes the button and keeps the blocker.
    auto* retry = blocker->popupTryAgainButton.Get();
    // The resting position, noted before the shake so that the button can be checked against it
    // afterwards.
    const float home = retry->anchoredPosition().x;
    Click(*retry);
    // The failed answer may take some frames to arrive, so the shake is waited for and not
    // expected right after the click.
    EXPECT_TRUE(RunUntil([&] { return blocker->IsShaking(); }, 60));
    EXPECT_TRUE(blocker->IsInGamePopupOpen());
    Frames(60);
    EXPECT_NEAR(retry->anchoredPosition().x, home, 1.0f) << "the shake dies out where it began";

    // Back online before the click, so the same button that has just failed now finds a
    // connection.
    network->SetReachable(true);
    Click(*retry);
    ASSERT_TRUE(RunUntil([&] { return !blocker->IsInGamePopupOpen(); }, 60));
    EXPECT_FALSE(blocker->popUpBlocker.Get()->activeSelf());

    // Hidden in the middle of a shake, the button is back where the shake began.
    blocker->ShowInGamePopup();
    const float before = retry->anchoredPosition().x;
    // Starts the shake directly, without a real retry, so it begins at a known moment while the
    // network is up.
    blocker->ActOnForcedRetryFailed();
    Frames(5);
    // Makes sure the button is off its place in mid-shake. If it were not, the check after hiding
    // would pass without testing anything.
    ASSERT_NE(retry->anchoredPosition().x, before);
    blocker->HideInGamePopup();
    // Compared for equality, unlike the tolerance of 1 above: hiding puts the button back at once
    // and does not wait for the shake to fade.
    EXPECT_FLOAT_EQ(retry->anchoredPosition().x, before);

    // The no-ads button buys the shop's no-ads offer on the store's sheet, and the bought
    // offer lifts the blocker for good.
    blocker->ShowInGamePopup();
    Frames(2);
    ASSERT_TRUE(blocker->popupNoAdsButton.Get()->activeSelf()) << "the run sells the offer";
    // The button can only sell an offer the shop has, so the blocker must have taken up the id
    // "noads".
    EXPECT_EQ(blocker->noAdsOffer, "noads");
    Click(
        *blocker->popupNoAdsButton.Get()->transform().gameObject().GetComponent<engine::Button>());
    StoreDialog* sheet = nullptr;
    // The dialog must be active in the hierarchy as well as found, since its buy button is about
    // to be clicked.
    ASSERT_TRUE(RunUntil([&] {
        sheet = engine::Object::FindObjectOfType<StoreDialog>(false);
        return sheet != nullptr && sheet->gameObject().activeInHierarchy();
    }, 120));
    EXPECT_TRUE(blocker->IsInGamePopupOpen()) << "nothing is lifted before the payment";
    Click(*sheet->buyButton.Get());
    ASSERT_TRUE(RunUntil([&] { return !blocker->IsInGamePopupOpen(); }, 120));
    // The blocker went because the purchase took effect, not merely because its popup was closed.
    EXPECT_TRUE(GameSystems::Moneta()->IAPSystem->IsNoAdsEnabled());
    EXPECT_FALSE(blocker->popUpBlocker.Get()->activeSelf());
}

}  // namespace

namespace {

TEST_F(AdScreensGameTest, TheHouseBannerIsAFullWidthStripAtItsAnchorUntilHidden) {
    // Without this a forced ad could come up over the level while the strip is being measured.
    PatchSettings(settings.Path() / "ForcedAdControllerParameters.json", [](nlohmann::json& json) {
        json["commercialBreakAdRule"]["minLevelAllowedToDisplayAd"] = 100;
    });
    LaunchLevel();
    auto presenter = Ui().GetHouseAdPresenter();
    ASSERT_NE(presenter, nullptr);
    presenter->SetStripVisible(engine::AdFormat::Banner, "banner-main",
                               engine::AdViewPosition::BottomCenter, true);
    // A few frames for the layout to settle before the corners are read.
    Frames(3);
    ASSERT_TRUE(Open(Names::HouseBannerStrip));
    // Taking the first element is valid only because the assertion above has shown that the strip
    // is open.
    auto* strip = Root().OpenElements(Names::HouseBannerStrip).front();
    // Corner 0 is the lower left and corner 2 lies on the right edge. Left at 0, bottom at 0 and
    // right at the screen width together mean a full-width strip at the bottom.
    const auto corners = engine::UiFactory::RectOf(strip->gameObject()).GetWorldCorners();
    EXPECT_NEAR(corners[0].x, 0.0f, 1.0f);
    EXPECT_NEAR(corners[0].y, 0.0f, 1.0f) << "on the bottom edge";
    EXPECT_NEAR(corners[2].x, static_cast<float>(platform.ScreenWidth()), 1.0f);
    Shot("house-banner");
    // Hiding passes the same format, id and position as showing. No frame is stepped before the
    // check, so the strip has to close within the call.
    presenter->SetStripVisible(engine::AdFormat::Banner, "banner-main",
                               engine::AdViewPosition::BottomCenter, false);
    EXPECT_FALSE(Open(Names::HouseBannerStrip));
}

}  // namespace
