// The ad backdrops over the real UI framework: the banner's strip shows only while a banner is
// up where it may be, follows the object-selection panel and the developer height, and the
// medium rectangle's backdrop is open while the ad is, a click on it hiding the ad.
#include "game/UI/Views/Backdrops/BackdropViews.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/commons/sorbel/SorbelFixture.h"

namespace {

using namespace korvel::Plovets::UI::Views::Backdrops;

// Registers two bare element templates with the root, so the views can open their screens by name
// without prefabs. Each test builds a view on that root, feeds it game events through its On...
// methods, then reads the result from the live objects and from log, where the service callbacks
// write. The callbacks capture the fixture, so a view must not outlive it; the tests keep their
// views as locals.
class BackdropViewsTest : public korvel::Commons::Sorbel::testing::SorbelFixture {
protected:
    BackdropViewsTest() {
        auto settings = Settings();
        korvel::Commons::Sorbel::UiElementTemplate banner;
        banner.Name = "BannerBackgroundScreen";
        banner.DefaultLayer = "Screens";
        banner.Build = [](engine::GameObject& object) -> korvel::Commons::Sorbel::UiElement& {
            object.AddComponent<engine::CanvasGroup>();
            auto& screen = object.AddComponent<BannerBackgroundScreen>();
            // The strip is wired by hand here, and Strip() reads this same reference to find it.
            screen.bannerBGRT = &engine::UiFactory::CreateRect("Strip", object.transform());
            return screen;
        };
        korvel::Commons::Sorbel::UiElementTemplate mrec;
        mrec.Name = "MrecBackgroundPanel";
        mrec.DefaultLayer = "Popups";
        mrec.Build = [](engine::GameObject& object) -> korvel::Commons::Sorbel::UiElement& {
            object.AddComponent<engine::CanvasGroup>();
            return object.AddComponent<MrecBackgroundPanel>();
        };
        settings.Elements.push_back(banner);
        settings.Elements.push_back(mrec);
        // A fatal ASSERT returns from its function, which a constructor does not allow, so a
        // failed set-up is recorded and the test body still runs.
        EXPECT_TRUE(root.Initialize(settings).IsSuccess());
    }
    BannerBackgroundView::Services BannerServices() {
        BannerBackgroundView::Services services;
        // The fraction tells cutting down from rounding: 120.9 must give a strip 120 high, where
        // rounding would give 121.
        services.bannerHeight = [] { return 120.9f; };
        // The flag is read at each call, not copied when the view is built.
        services.bannersActiveInMeta = [this] { return allowedInMeta; };
        services.onBannerHiddenInMeta = [this] { log.push_back("hidden in meta"); };
        return services;
    }
    static engine::RectTransform* Strip() {
        auto* screen = engine::Object::FindObjectOfType<BannerBackgroundScreen>();
        return screen != nullptr ? screen->bannerBGRT.Get() : nullptr;
    }
    // A missing screen also reads as not shown, so a test must first assert that Strip() is not
    // null for a false to mean hidden.
    static bool StripShown() { return Strip() != nullptr && Strip()->gameObject().activeSelf(); }

    bool allowedInMeta = false;
    std::vector<std::string> log;
};

TEST_F(BackdropViewsTest, TheBannerStripShowsOnlyWhereBannersMayShow) {
    BannerBackgroundView view(root, BannerServices());
    ASSERT_TRUE(root.IsActive("BannerBackgroundScreen")) << "open for the whole run";
    ASSERT_NE(Strip(), nullptr);
    EXPECT_FALSE(StripShown());
    EXPECT_FLOAT_EQ(Strip()->sizeDelta().y, 120.0f);

    view.OnReturnedToMainMenu();
    view.OnBannerShown();
    EXPECT_FALSE(StripShown()) << "no banners in the bookstore's home";
    EXPECT_EQ(log, std::vector<std::string>{"hidden in meta"});

    // The same OnBannerShown call now succeeds with allowedInMeta still false, because the level
    // has replaced the main menu as the current place.
    view.OnLevelCreated();
    view.OnBannerShown();
    EXPECT_TRUE(StripShown());
    view.OnObjectSelectionPanelOpened();
    EXPECT_FALSE(StripShown());
    view.OnObjectSelectionPanelClosed();
    EXPECT_TRUE(StripShown());
    view.OnBannerHeightSettingChanged(150.7f);
    EXPECT_FLOAT_EQ(Strip()->sizeDelta().y, 150.0f);
    view.OnBannerHidden();
    EXPECT_FALSE(StripShown());
    // The one entry is the refusal in the main menu; the OnBannerHidden above added none.
    EXPECT_EQ(log.size(), 1u) << "hidden in a level tells nobody";
}

TEST_F(BackdropViewsTest, TheMrecBackdropFollowsTheAdAndAClickOnItHidesTheAd) {
    MrecBackgroundView::Services services;
    services.hideMrec = [this] { log.push_back("hide mrec"); };
    services.onMrecHidden = [this] { log.push_back("mrec hidden"); };
    MrecBackgroundView view(root, services);
    view.OnShown();
    ASSERT_TRUE(root.IsActive("MrecBackgroundPanel"));
    auto* panel = engine::Object::FindObjectOfType<MrecBackgroundPanel>();
    ASSERT_NE(panel, nullptr);
    panel->OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType::PointerDown, 0);
    EXPECT_TRUE(log.empty()) << "only a click closes it";
    // The click only asks for the ad to be hidden. The panel closes, and "mrec hidden" is logged,
    // when OnHidden reports that the ad has gone.
    panel->OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType::Click, 1);
    EXPECT_EQ(log, std::vector<std::string>{"hide mrec"});
    view.OnHidden();
    EXPECT_FALSE(root.IsActive("MrecBackgroundPanel"));
    EXPECT_EQ(log.back(), "mrec hidden");
}

}  // namespace
