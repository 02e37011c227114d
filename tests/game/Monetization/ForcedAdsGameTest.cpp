// Forced ads in the running game with the shipped settings, online, from the first scene, with
// levels won by real drags: the first interstitial of a session comes at the very level its
// record unlocks it at, and the no-ads purchase takes the banner, its No Ads button and every
// interstitial away at once, in the next levels and after a restart, where the bookstore's
// no-ads widget stays hidden too. The developer switch over the no-ads check is taken at start.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "commons/monetization/MonetizationSystem.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "engine/services/DesktopReachabilityService.h"
#include "engine/ui/Button.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameSystems.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Ads/HouseAdScreen.h"
#include "game/UI/Elements/Shop/NoAdsOfferPopup.h"
#include "game/UI/Elements/Shop/ShopOfferDisplayElement.h"
#include "game/UI/Elements/Shop/ShopPurchaseCompletedPopup.h"
#include "game/UI/Elements/Shop/StoreDialog.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/Views/Backdrops/BannerBackgroundScreen.h"
#include "game/UI/Views/SideMenu/NoAdsButton.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/LevelFlow.h"
#include "tests/game/support/SettingsPatch.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Commons::Monetization::AttributionAdPlacementType;
using korvel::Plovets::Init::GameSystems;
namespace Names = korvel::Plovets::UI::UIElementNames;
namespace Shop = korvel::Plovets::UI::Elements::Shop;
using game_test::Open;
using game_test::Shown;
using game_test::ShownView;

// A value of the shipped forced-ads record.
int ShippedForcedAds(const char* rule, const char* field) {
    const auto json =
        engine::JsonSettingsReader::ParseFile(std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) /
                                              "Settings" / "ForcedAdControllerParameters.json");
    return json[rule][field].get<int>();
}

class ForcedAdsGameTest : public ::testing::Test, protected game_test::GameRun {
protected:
    ForcedAdsGameTest() {
        EnableTutorials();
        OpenTheBookstoreAsShipped();
        network = std::make_shared<engine::DesktopReachabilityService>(true);
        // The one setting changed: a headless run draws the desktop network's house ads (the
        // banner strip and the interstitial's screen) as the windowed game does, so that the
        // test sees and closes them.
        game_test::PatchDesktopAds(settings.Path(), [](nlohmann::json& desktop) {
            desktop["presentWhenHeadless"] = true;
        });
    }

    void LaunchLevel(int levelIndex) {
        Launch(levelIndex);
        ASSERT_TRUE(RunUntil([] { return game_test::LaunchScreenClosed(); }));
        ASSERT_TRUE(RunUntil(
            [] { return game_test::LevelStarted() && Moneta().IAPSystem->IsInitialized(); }));
    }
    static korvel::Plovets::Monetization::MonetizationFeature& Moneta() {
        return *GameSystems::Moneta();
    }
    static int Interstitials() {
        return Moneta().MonetizationSystem->GetAdDisplayCount(
            AttributionAdPlacementType::CommercialBreak);
    }
    // Steps on in the running level until the game clock passes `seconds`.
    void PlayOnUntil(float seconds) {
        ASSERT_TRUE(RunUntil([seconds] { return engine::Time::time() > seconds; },
                             static_cast<int>(seconds * 70.0f)));
    }
    static korvel::Plovets::UI::Views::Backdrops::BannerBackgroundScreen* Backdrop() {
        return engine::Object::FindObjectOfType<
            korvel::Plovets::UI::Views::Backdrops::BannerBackgroundScreen>();
    }
    // The banner strip is up with its backdrop and the backdrop's No Ads button.
    static bool BannerUp() {
        auto* backdrop = Backdrop();
        return Open(Names::HouseBannerStrip) && backdrop != nullptr &&
               Shown(backdrop->bannerBGRT.Get());
    }
    static bool BannerGone() {
        auto* backdrop = Backdrop();
        return !Open(Names::HouseBannerStrip) &&
               (backdrop == nullptr || !Shown(backdrop->bannerBGRT.Get()));
    }
    // Closes the interstitial on screen with its close control.
    void CloseTheInterstitial() {
        auto* house =
            engine::Object::FindObjectOfType<korvel::Plovets::UI::Elements::Ads::HouseAdScreen>();
        ASSERT_NE(house, nullptr);
        Frames(20);
        game_test::ClickUi(*engine, platform, *house->closeButton.Get());
        ASSERT_TRUE(RunUntil([] { return !Open(Names::HouseAdScreen); }, 30));
        RunUntil([] { return !Open(Names::AdOverlayScreen); }, 30);
    }
    // The bookstore's no-ads widget is on its bar.
    static bool NoAdsWidgetShown() {
        for (auto* button :
             engine::Object::FindObjectsOfType<korvel::Plovets::UI::Views::SideMenu::NoAdsButton>(
                 true)) {
            if (button->gameObject().activeSelf())
                return true;
        }
        return false;
    }
};

TEST_F(ForcedAdsGameTest, TheFirstInterstitialComesAtTheLevelItsRecordUnlocksIt) {
    const int unlockLevel = ShippedForcedAds("commercialBreakAdRule", "minLevelAllowedToDisplayAd");
    const int cooldown = ShippedForcedAds("sharedCooldownChecker", "cooldownForInterstitialLevel");
    ASSERT_GE(unlockLevel, 2) << "the test plays the level before the unlock level";
    // The level before the unlock level, played past the session's first in-level cooldown.
    LaunchLevel(unlockLevel - 2);
    game_test::PassTheBoosterIntroduction(*this);
    PlayOnUntil(static_cast<float>(cooldown) + 1.0f);
    const auto& rules = Moneta().MonetizationSystem->Parameters().ruleSettings.adRules;
    const auto early = static_cast<std::size_t>(
        static_cast<int>(AttributionAdPlacementType::CommercialBreakEarlyLevels) / 1000);
    ASSERT_LT(early, rules.size());
    EXPECT_FALSE(rules[early]->CanIShowTheAd()) << "no forced ad before the unlock level";
    EXPECT_FALSE(Open(Names::AdOverlayScreen));
    const int before = Interstitials();

    // The unlock level is set up: its break is counted down and shown.
    ASSERT_TRUE(game_test::WinTheLevel(*this));
    ASSERT_TRUE(game_test::PlayTheNextLevel(*this));
    ASSERT_TRUE(RunUntil([] { return Open(Names::HouseAdScreen); }, 900))
        << "the interstitial comes at level " << unlockLevel;
    EXPECT_EQ(GameSystems::Flux()->LevelIndex() + 1, unlockLevel);
    CloseTheInterstitial();
    EXPECT_EQ(Interstitials(), before + 1);
}

TEST_F(ForcedAdsGameTest, BuyingNoAdsTakesEveryForcedAdAwayAtOnceInTheNextLevelsAndAfterARestart) {
    const int bannerLevel = ShippedForcedAds("bannerAdRule", "minLevelAllowedToDisplayAd");
    const int bannerWait = ShippedForcedAds("bannerAdRule", "cooldownFromStartOfSession");
    const int cooldown = ShippedForcedAds("sharedCooldownChecker", "cooldownForInterstitialLevel");
    // The level before the banner's first, played until a banner may show.
    LaunchLevel(bannerLevel - 2);
    game_test::PassTheBoosterIntroduction(*this);
    PlayOnUntil(static_cast<float>(bannerWait) + 1.0f);
    ASSERT_TRUE(game_test::WinTheLevel(*this));
    ASSERT_TRUE(game_test::PlayTheNextLevel(*this));
    ASSERT_TRUE(RunUntil([] { return game_test::LevelStarted(); }));
    game_test::PassTheBoosterIntroduction(*this);
    ASSERT_TRUE(RunUntil(&BannerUp, 900)) << "the banner shows from its level on";
    Frames(10);
    EXPECT_TRUE(Screenshot("no-ads-banner-before"));

    // The banner's No Ads button, its offer, the store's sheet.
    Click(Backdrop()->bannerBGRT.Get()->transform().Find("NoAdsButton")->gameObject());
    ASSERT_TRUE(RunUntil([] { return ShownView<Shop::NoAdsOfferPopup>() != nullptr; }, 120));
    auto& popup = *ShownView<Shop::NoAdsOfferPopup>();
    ASSERT_NE(popup.noAdsDisplayElement.Get(), nullptr);
    Frames(20);
    Click(popup.noAdsDisplayElement->transform().Find("BuyButton")->gameObject());
    Shop::StoreDialog* sheet = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (sheet = ShownView<Shop::StoreDialog>()) != nullptr; }, 120));
    EXPECT_TRUE(BannerUp()) << "nothing goes before the payment";
    game_test::ClickUi(*engine, platform, *sheet->buyButton);
    ASSERT_TRUE(RunUntil([] { return Moneta().IAPSystem->IsNoAdsEnabled(); }, 120));
    EXPECT_TRUE(RunUntil(&BannerGone, 3)) << "the banner and its No Ads button go at once";
    ASSERT_TRUE(RunUntil([] { return Open(Names::ShopPurchaseCompletedPopup); }, 120));
    Click(ShownView<Shop::ShopPurchaseCompletedPopup>()
              ->transform()
              .Find("Card/ClaimButton")
              ->gameObject());
    ASSERT_TRUE(RunUntil([] { return !Open(Names::ShopPurchaseCompletedPopup); }, 120));
    Frames(30);
    EXPECT_TRUE(BannerGone());
    EXPECT_TRUE(Screenshot("no-ads-banner-after"));

    // The next level is set up past the interstitials' cooldown: neither a banner nor a break.
    PlayOnUntil(static_cast<float>(cooldown) + 1.0f);
    const int interstitials = Interstitials();
    ASSERT_TRUE(game_test::WinTheLevel(*this));
    ASSERT_TRUE(game_test::PlayTheNextLevel(*this));
    ASSERT_TRUE(RunUntil([] { return game_test::LevelStarted(); }));
    for (int frame = 0; frame < 600; ++frame) {
        engine->Step();
        ASSERT_TRUE(BannerGone()) << "frame " << frame;
        ASSERT_FALSE(Open(Names::AdOverlayScreen)) << "frame " << frame;
        ASSERT_FALSE(Open(Names::HouseAdScreen)) << "frame " << frame;
    }
    EXPECT_EQ(Interstitials(), interstitials);
    const int savedLevel = GameSystems::Flux()->LevelIndex();
    Quit();

    // After a restart, in a level and in the bookstore: the veto holds and the widget is away.
    LaunchLevel(savedLevel);
    using Placement = AttributionAdPlacementType;
    for (auto placement : {Placement::Banner, Placement::CommercialBreak,
                           Placement::CommercialBreakEarlyLevels, Placement::StageEndMrec}) {
        EXPECT_FALSE(Moneta().AdRuleController->CanShowAd(placement))
            << static_cast<int>(placement);
    }
    EXPECT_TRUE(Moneta().AdRuleController->CanShowAd(Placement::GenericRewarded))
        << "videos the player asks for stay";
    Quit();
    ASSERT_TRUE(LaunchInTheBookstore(bannerLevel + 1, [] {
        return game_test::InTheBookstore() && Moneta().IAPSystem->IsInitialized();
    }));
    Frames(120);
    EXPECT_FALSE(NoAdsWidgetShown()) << "no-ads is owned: its widget stays off the bar";
}

TEST_F(ForcedAdsGameTest, TheDeveloperSwitchOverTheNoAdsCheckIsTakenAtStart) {
    // The one setting changed, the one under test: the no-ads check off from the start.
    game_test::PatchSettings(settings.Path() / "DebugSettingSystemParameters.json",
                             [](nlohmann::json& json) {
                                 for (auto& entry : json["toggleSettings"]) {
                                     if (entry["type"] == "CheckIAPForAds")
                                         entry["defaultValue"] = false;
                                 }
                             });
    LaunchLevel(1);
    EXPECT_FALSE(Moneta().AdRuleController->ChecksIAP());
    Moneta().IAPSystem->UnlockNoAds(true);
    EXPECT_TRUE(Moneta().AdRuleController->CanShowAd(AttributionAdPlacementType::CommercialBreak))
        << "with the check off, owning no-ads vetoes no forced ad";
}

}  // namespace
