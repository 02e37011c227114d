// Nothing runs against the player while something covers the board, in the running game,
// headless, from the first scene and through real pointer events: the clock of a timed level
// holds under the lives popup, an offer popup, the ad countdown and the ad, and while a booster
// introduction runs, and runs again once they are gone; a piece in the player's hand when a
// cover comes is let go; a forced interstitial comes when the level is set up or after the
// player has been idle for the record's idle time, never right after a move; and the press
// that closes an ad ends there, never reaching the lives button under its close control; the
// success screen's buttons stand clear of the banner's no-ads button.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiFactory.h"
#include "game/CoreGameplay/Player/PlovetsPlayerEntity.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Ads/HouseAdScreen.h"
#include "game/UI/Elements/TopIndicators/TopIndicatorsPanel.h"
#include "game/UI/Screens/LevelSuccessScreen.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "game/UI/Views/Backdrops/BannerBackgroundScreen.h"
#include "game/UI/Views/BoardCoverWatch.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/LevelHand.h"
#include "tests/game/support/SettingsPatch.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

namespace Names = korvel::Plovets::UI::UIElementNames;
namespace Ads = korvel::Plovets::UI::Elements::Ads;
using game_test::LevelStarted;
using korvel::Plovets::Init::GameSystems;
using game_test::Open;
using korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelTimeController;

// Level 17 (index 16) is the first timed level past the levels where forced ads begin.
constexpr int kTimedLevel = 16;
// Level 13 (index 12) is timed and introduces the extra-time booster.
constexpr int kExtraTimeIntroduction = 12;
// Whole seconds of game time at the headless 60 frames a second.
constexpr int kSecond = 60;

class BoardCoverGameTest : public ::testing::Test, protected game_test::GameRun {
protected:
    BoardCoverGameTest() {
        // The ad network is reached online.
        network = std::make_shared<engine::DesktopReachabilityService>(true);
        DrawTheAds();
    }
    // A headless run draws the network's ads only when told to; the ads are among the covers
    // looked at here.
    void DrawTheAds() {
        game_test::PatchDesktopAds(settings.Path(), [](nlohmann::json& desktop) {
            desktop["presentWhenHeadless"] = true;
        });
    }
    // Starts on the saved level and steps until it is played with nothing over its board.
    void LaunchLevel(int levelIndex) {
        Launch(levelIndex);
        ASSERT_TRUE(RunUntil([] { return game_test::LaunchScreenClosed(); }));
        ASSERT_TRUE(RunUntil([] { return LevelStarted(); }));
    }
    static LevelTimeController& Clock() {
        return game_test::RunningLevelManager()->GetStageController().TimeController();
    }
    static korvel::Plovets::UI::Views::BoardCoverWatch* Watch() {
        return engine::Object::FindObjectOfType<korvel::Plovets::UI::Views::BoardCoverWatch>();
    }
    static bool Covered() { return Watch() != nullptr && Watch()->Covered(); }
    static std::string CoveredBy() {
        return Watch() != nullptr ? Watch()->CoveredBy() : std::string("(no watch)");
    }
    // The lives counter's plus button on the top bar.
    static engine::Button* AddLivesButton() {
        auto* panel = engine::Object::FindObjectOfType<
            korvel::Plovets::UI::Elements::TopIndicators::TopIndicatorsPanel>();
        if (panel == nullptr || !panel->lifeIndicatorUI)
            return nullptr;
        for (auto* button : panel->lifeIndicatorUI->gameObject().GetComponentsInChildren<engine::Button>())
            if (button->gameObject().name() == "AddLives" && button->gameObject().activeInHierarchy())
                return button;
        return nullptr;
    }
    // The close control of the open element `id`.
    static engine::Button* CloseButtonOf(const char* id) {
        auto open = game_test::RunningUiRoot().OpenElements(id);
        if (open.empty())
            return nullptr;
        for (auto* button : open.front()->gameObject().GetComponentsInChildren<engine::Button>())
            if (button->gameObject().name() == "CloseButton" && button->gameObject().activeInHierarchy())
                return button;
        return nullptr;
    }
    static korvel::Plovets::CoreGameplay::Player::PlayerControls* Controls() {
        auto* player =
            engine::Object::FindObjectOfType<korvel::Plovets::CoreGameplay::Player::PlovetsPlayerEntity>();
        return player != nullptr ? player->Controls() : nullptr;
    }
    // The clock stands still for `frames` frames: it moved less than one frame's time.
    ::testing::AssertionResult HoldsFor(int frames) {
        const float before = Clock().RemainingTime();
        Frames(frames);
        const float after = Clock().RemainingTime();
        if (before - after < 1.0f / kSecond)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the clock ran from " << before << " to " << after << " s under " << CoveredBy();
    }
    // The clock runs: `frames` frames take about their time off it.
    ::testing::AssertionResult RunsFor(int frames) {
        const float before = Clock().RemainingTime();
        Frames(frames);
        const float ran = before - Clock().RemainingTime();
        const float expected = static_cast<float>(frames) / kSecond;
        if (std::abs(ran - expected) < 2.0f / kSecond)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "the clock ran " << ran << " s in " << expected << " s, covered by \""
               << CoveredBy() << "\"";
    }
    void Click(const engine::Component& part) { game_test::ClickUi(*engine, platform, part); }
};

// The tutorials are off here: this level's booster introduction would hold the clock the whole
// time (its own test is below), and the bookstore opens only beyond these levels, so that the
// saved level starts straight away.
TEST_F(BoardCoverGameTest, TheClockHoldsUnderAPopupAndAPieceInHandIsLetGo) {
    LaunchLevel(kTimedLevel);
    ASSERT_TRUE(Clock().IsTimed());
    // The level's own set-up ad may come first; play begins once it has gone.
    ASSERT_TRUE(RunUntil([] { return !Covered() && !Open(Names::AdOverlayScreen); }, 1200));
    EXPECT_TRUE(RunsFor(kSecond));

    // The lives popup from the top bar's plus button.
    engine::Button* plus = AddLivesButton();
    ASSERT_NE(plus, nullptr);
    Click(*plus);
    ASSERT_TRUE(RunUntil([] { return Open(Names::LivesPopup); }, 60));
    EXPECT_TRUE(HoldsFor(2 * kSecond));
    ASSERT_TRUE(Screenshot("cover-lives-popup"));
    engine::Button* close = CloseButtonOf(Names::LivesPopup);
    ASSERT_NE(close, nullptr);
    Click(*close);
    ASSERT_TRUE(RunUntil([] { return !Covered(); }, 60));
    EXPECT_TRUE(RunsFor(kSecond));

    // A piece held when an offer popup comes is let go, and the clock holds under the popup.
    game_test::LevelHand hand(*engine, platform);
    auto pieces = hand.Pieces();
    ASSERT_FALSE(pieces.empty());
    auto& piece = *pieces.front();
    const engine::Vector3 at = piece.transform().position();
    using Type = engine::PlatformPointerEvent::Type;
    engine::Vector3 press = at;
    if (auto* square = piece.BlockPieceAt(0, 0))
        press = square->transform().position();
    hand.Pointer(Type::Down, press);
    for (int i = 1; i <= 5; ++i)
        hand.Pointer(Type::Move, press + engine::Vector3{0.0f, 0.3f * static_cast<float>(i), 0.0f});
    ASSERT_NE(Controls(), nullptr);
    ASSERT_NE(Controls()->SelectedPlovet(), nullptr) << "the piece is in the player's hand";
    // The game opens the coin offer itself when a player short of coins asks for more.
    game_test::RunningUiMain().GetLevelHud()->OpenCoinOffer();
    ASSERT_TRUE(RunUntil([] { return Open(Names::CoinOfferPopup); }, 60));
    EXPECT_EQ(Controls()->SelectedPlovet(), nullptr) << "the cover lets the piece go";
    hand.Pointer(Type::Up, press + engine::Vector3{0.0f, 1.5f, 0.0f});
    EXPECT_TRUE(HoldsFor(2 * kSecond));
    close = CloseButtonOf(Names::CoinOfferPopup);
    ASSERT_NE(close, nullptr);
    Click(*close);
    ASSERT_TRUE(RunUntil([] { return !Covered(); }, 60));
    EXPECT_TRUE(RunsFor(kSecond));
    EXPECT_EQ(game_test::RunningLevelManager()->State(),
              korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState::Started);
}

// The forced ads as shipped but for the shared cooldown between interstitials, set to nothing
// so that every chance the rules give is taken at once (shipped, the first comes two minutes
// into a session).
TEST_F(BoardCoverGameTest, AForcedAdComesAtTheLevelsSetUpOrAfterTheIdleTimeNeverAfterAMove) {
    game_test::PatchSettings(settings.Path() / "ForcedAdControllerParameters.json",
                             [](nlohmann::json& json) {
                                 for (const char* field :
                                      {"cooldownForInterstitialHome", "minCooldownForInterstitialHome",
                                       "cooldownForInterstitialLevel",
                                       "minCooldownForInterstitialLevel"})
                                     json["sharedCooldownChecker"][field] = 0;
                                 json["commercialBreakDuringPhaseAdRule"]
                                     ["cooldownForDuringThePhaseInterstitialLevel"] = 0;
                             });
    const int idleSeconds = engine::JsonSettingsReader::ParseFile(
        settings.Path() / "ForcedAdControllerParameters.json")["playerIdleThreshold"];
    LaunchLevel(kTimedLevel);
    ASSERT_TRUE(Clock().IsTimed());

    // The level's set-up ad: its countdown, then the ad, the clock holding all along.
    ASSERT_TRUE(RunUntil([] { return Open(Names::AdOverlayScreen); }, 600)) << "no set-up ad";
    const float announced = Clock().RemainingTime();
    ASSERT_TRUE(RunUntil([] { return Open(Names::HouseAdScreen); }, 300));
    Frames(30);
    ASSERT_TRUE(Screenshot("cover-set-up-ad"));
    EXPECT_TRUE(Covered());
    // Closed with its close control: the press ends there, the lives button under it stays
    // untouched.
    auto* house = engine::Object::FindObjectOfType<Ads::HouseAdScreen>();
    ASSERT_NE(house, nullptr);
    Click(*house->closeButton.Get());
    ASSERT_TRUE(RunUntil([] { return !Open(Names::HouseAdScreen) && !Covered(); }, 120));
    // The stage begins under the countdown: its clock may run for the frame or two until the
    // watch sees it, never longer.
    EXPECT_NEAR(Clock().RemainingTime(), announced, 3.0f / kSecond)
        << "the clock ran under the set-up ad or its countdown";
    Frames(10);
    EXPECT_FALSE(Open(Names::LivesPopup)) << "the ad's close press reached the lives button";

    // Moves bring no ad: once the next interstitial is loaded (so that one could show), a
    // piece dragged onto its place, then a few seconds of play.
    int waited = 0;
    ASSERT_TRUE(RunUntil(
        [&] {
            ++waited;
            using P = korvel::Commons::Monetization::AttributionAdPlacementType;
            return GameSystems::Moneta()->MonetizationSystem->IsPlacementAvailable(
                P::CommercialBreakDuringPhase);
        },
        (idleSeconds - 5) * kSecond))
        << "the next interstitial never loaded";
    std::cerr << "loaded after " << waited << " frames\n";
    game_test::LevelHand hand(*engine, platform);
    auto pieces = hand.Pieces();
    ASSERT_GE(pieces.size(), 2U);
    hand.DragToItsPlace(*pieces.front());
    bool adCame = false;
    for (int frame = 0; frame < 5 * kSecond; ++frame) {
        engine->Step();
        adCame = adCame || Open(Names::AdOverlayScreen) || Open(Names::HouseAdScreen);
    }
    EXPECT_FALSE(adCame) << "an interstitial came right after a move";

    // Left alone past the idle time (counted from the drag's end), the player gets the break
    // during the phase, the clock holding under it.
    int idleFrames = 5 * kSecond;
    ASSERT_TRUE(RunUntil(
        [&] {
            ++idleFrames;
            return Open(Names::AdOverlayScreen);
        },
        (idleSeconds + 10) * kSecond))
        << "no break after the idle time";
    EXPECT_GE(idleFrames, idleSeconds * kSecond) << "the break came before the idle time";
    EXPECT_TRUE(HoldsFor(kSecond)) << "under the countdown";
    ASSERT_TRUE(RunUntil([] { return Open(Names::HouseAdScreen); }, 300));
    EXPECT_TRUE(HoldsFor(2 * kSecond)) << "under the ad";
    // Closed by a quick click, press and release in one frame as a fast mouse gives them: the
    // click still ends at the ad.
    house = engine::Object::FindObjectOfType<Ads::HouseAdScreen>();
    ASSERT_NE(house, nullptr);
    const auto corners = engine::UiFactory::RectOf(house->closeButton->gameObject()).GetWorldCorners();
    const engine::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    const float y = static_cast<float>(platform.ScreenHeight()) - middle.y;
    platform.QueuePointer({engine::PlatformPointerEvent::Type::Down, middle.x, y, 0});
    platform.QueuePointer({engine::PlatformPointerEvent::Type::Up, middle.x, y, 0});
    ASSERT_TRUE(RunUntil([] { return !Open(Names::HouseAdScreen) && !Covered(); }, 120));
    Frames(10);
    EXPECT_FALSE(Open(Names::LivesPopup)) << "the ad's close press reached the lives button";
    EXPECT_TRUE(RunsFor(kSecond));
}

// As shipped: the extra-time booster's introduction on level 13 holds the clock while its
// dialogs stand over the board. The bookstore opens only beyond these levels, so that the saved
// level starts straight away.
TEST_F(BoardCoverGameTest, ABoosterIntroductionHoldsTheClockOfItsTimedLevel) {
    EnableTutorials();
    DrawTheAds();
    LaunchLevel(kExtraTimeIntroduction);
    ASSERT_TRUE(Clock().IsTimed());
    ASSERT_TRUE(RunUntil([] { return Open(Names::CharacterDialogPanel); }, 600))
        << "the introduction never came";
    EXPECT_TRUE(HoldsFor(5 * kSecond));
    ASSERT_TRUE(Screenshot("cover-booster-introduction"));
}

// The banner shows from level 4 on, in a level set up half a minute or more into the session;
// on the success screen the no-ads button over the banner covers neither Collect nor the next
// level's button. The tutorials are off and the bookstore opens only beyond these levels, so
// that the saved level starts straight away.
TEST_F(BoardCoverGameTest, TheSuccessScreensButtonsStandClearOfTheBannersNoAdsButton) {
    LaunchLevel(4);
    using korvel::Plovets::UI::Screens::LevelSuccessScreen;
    LevelSuccessScreen* success = nullptr;
    auto wonScreen = [&] {
        game_test::LevelHand hand(*engine, platform);
        ASSERT_EQ(hand.PlayToResult([this](auto done) { return RunUntil(done); }),
                  std::optional<bool>(true));
        ASSERT_TRUE(RunUntil(
            [&] {
                success = engine::Object::FindObjectOfType<LevelSuccessScreen>();
                return success != nullptr && game_test::Shown(success->collectButton);
            },
            900));
    };
    // Half a minute on the first level, won, and on to the next, whose set-up asks for the
    // banner.
    Frames(31 * kSecond);
    wonScreen();
    Click(*success->collectButton->GetComponent<engine::Button>());
    ASSERT_TRUE(RunUntil([&] { return game_test::Shown(success->nextButton); }, 600));
    Click(*success->nextButton->GetComponent<engine::Button>());
    ASSERT_TRUE(RunUntil([] { return !Open(Names::LevelSuccessScreen) && LevelStarted(); }, 600));
    auto* backdrop =
        engine::Object::FindObjectOfType<korvel::Plovets::UI::Views::Backdrops::BannerBackgroundScreen>(
            true);
    ASSERT_NE(backdrop, nullptr);
    auto* strip = backdrop->bannerBGRT.Get();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(RunUntil([&] { return strip->gameObject().activeInHierarchy(); }, 10 * kSecond))
        << "no banner came";
    auto* noAds = strip->transform().Find("NoAdsButton");
    ASSERT_NE(noAds, nullptr);
    // Any set-up ad first.
    ASSERT_TRUE(RunUntil([] { return !Covered(); }, 20 * kSecond));
    wonScreen();
    ASSERT_TRUE(strip->gameObject().activeInHierarchy()) << "the banner stays up";
    // Whether two parts' rectangles on the screen overlap.
    auto overlap = [](engine::GameObject& a, engine::GameObject& b) {
        const auto p = engine::UiFactory::RectOf(a).GetWorldCorners();
        const auto q = engine::UiFactory::RectOf(b).GetWorldCorners();
        return p[0].x < q[2].x && q[0].x < p[2].x && p[0].y < q[2].y && q[0].y < p[2].y;
    };
    EXPECT_FALSE(overlap(*success->collectButton.Get(), noAds->gameObject()))
        << "the no-ads button covers Collect";
    ASSERT_TRUE(Screenshot("cover-success-collect-with-banner"));
    Click(*success->collectButton->GetComponent<engine::Button>());
    ASSERT_TRUE(RunUntil([&] { return game_test::Shown(success->nextButton); }, 600));
    Frames(30);
    EXPECT_FALSE(overlap(*success->nextButton.Get(), noAds->gameObject()))
        << "the no-ads button covers the next level's button";
    EXPECT_FALSE(overlap(*success->homeButton.Get(), noAds->gameObject()));
    ASSERT_TRUE(Screenshot("cover-success-next-with-banner"));
}

}  // namespace
