// How the running game's screens are laid out, headless, from the first scene and with real
// pointer events: parts that share a corner of the screen keep out of each other's way (the
// booster bar and a banner's strip with its no-ads button; the booster bar and the staged
// pieces; the gold offer's pill and the tabs of the bookstore), so every press lands on what
// the player sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "commons/monetization/Ads/AdEvents.h"
#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/UI/Elements/Boosters/BoosterContainerUI.h"
#include "game/UI/Navigation/NavigationBar.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/BoosterScreen.h"
#include "game/UI/Screens/LevelScreen.h"
#include "game/UI/Screens/OfferScreen.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/Views/Backdrops/BannerBackgroundScreen.h"
#include "game/UI/Views/SideMenu/SideMenuPanel.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/LevelHand.h"

namespace {

namespace Names = korvel::Plovets::UI::UIElementNames;
using korvel::Plovets::UI::Screens::BoosterScreen;
using korvel::Plovets::UI::Screens::OfferScreen;
using korvel::Plovets::UI::Views::Backdrops::BannerBackgroundScreen;
using korvel::Plovets::CoreGameplay::LevelSystems::Blocks::Plovet;

// A part's box on the screen, in pixels from the bottom-left corner.
struct Box {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

Box BoxOf(engine::GameObject& part) {
    const auto corners = engine::UiFactory::RectOf(part).GetWorldCorners();
    Box box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& corner : corners) {
        box.left = std::min(box.left, corner.x);
        box.right = std::max(box.right, corner.x);
        box.bottom = std::min(box.bottom, corner.y);
        box.top = std::max(box.top, corner.y);
    }
    return box;
}

// Whether two boxes share more than a hairline of the screen.
bool Overlap(const Box& a, const Box& b) {
    constexpr float hairline = 0.5f;
    return std::min(a.right, b.right) - std::max(a.left, b.left) > hairline &&
           std::min(a.top, b.top) - std::max(a.bottom, b.bottom) > hairline;
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left && inner.right <= outer.right &&
           inner.bottom >= outer.bottom && inner.top <= outer.top;
}

// The contrast of two colours as legibility rules measure it: 1 (none) to 21 (black on white).
float Contrast(const engine::Color& a, const engine::Color& b) {
    const auto luminance = [](const engine::Color& c) {
        const auto channel = [](float v) {
            return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const float x = luminance(a) + 0.05f;
    const float y = luminance(b) + 0.05f;
    return std::max(x, y) / std::min(x, y);
}

std::string Describe(const Box& box) {
    return "(" + std::to_string(box.left) + ", " + std::to_string(box.bottom) + ")-(" +
           std::to_string(box.right) + ", " + std::to_string(box.top) + ")";
}

class ScreenLayoutGameTest : public ::testing::Test {
protected:
    static korvel::Commons::Sorbel::Sorbel& Root() { return game_test::RunningUiRoot(); }
    static bool Open(const char* id) { return Root().IsActive(id); }
    template <class T>
    static T* Find() {
        return engine::Object::FindObjectOfType<T>();
    }
    void StartCrowdedLevel(BoosterScreen*& bar);
    void Screenshot(const std::string& name) {
        EXPECT_TRUE(run.platform.SaveScreenshot(
            (std::filesystem::temp_directory_path() / ("plovets-" + name + ".png")).string()));
    }
    // The booster bar's buttons and price tags on screen.
    static std::vector<engine::GameObject*> BoosterParts(BoosterScreen& bar) {
        std::vector<engine::GameObject*> parts;
        for (const auto& handle : bar.boosters) {
            auto* booster = handle.Get();
            if (booster == nullptr || !booster->gameObject().activeInHierarchy())
                continue;
            if (auto* button = booster->purchaseButton.Get())
                parts.push_back(&button->gameObject());
            if (auto* price = booster->coinRoot.Get(); price != nullptr && price->activeInHierarchy())
                parts.push_back(price);
        }
        return parts;
    }

    // The gold offer's pill on screen, whichever of its two faces shows; null when neither.
    static engine::GameObject* GoldPill() {
        auto* screen = Find<OfferScreen>();
        if (screen == nullptr || !screen->gameObject().activeInHierarchy())
            return nullptr;
        for (const auto* face : {&screen->goldOfferActiveButton, &screen->goldOfferPassiveButton}) {
            if (auto* pill = face->Get(); pill != nullptr && pill->activeInHierarchy())
                return pill;
        }
        return nullptr;
    }
    // The buttons on the bookstore's left side bar.
    static std::vector<engine::GameObject*> LeftBarButtons() {
        std::vector<engine::GameObject*> buttons;
        for (auto* bar : engine::Object::FindObjectsOfType<
                 korvel::Plovets::UI::Views::SideMenu::SideMenuPanel>()) {
            if (bar->gameObject().name() != Names::LeftSideMenuPanel || !bar->buttonParent.Get())
                continue;
            for (auto* child : bar->buttonParent.Get()->transform().children()) {
                if (child->gameObject().activeInHierarchy())
                    buttons.push_back(&child->gameObject());
            }
        }
        return buttons;
    }
    void ClickTab(const char* button) {
        auto* bar = Find<korvel::Plovets::UI::Navigation::NavigationBar>();
        ASSERT_NE(bar, nullptr);
        auto* tab = bar->transform().Find(std::string("Bar/Buttons/") + button);
        ASSERT_NE(tab, nullptr) << button;
        run.Click(tab->gameObject());
        run.Frames(2);
    }

    game_test::GameRun run;
};

TEST_F(ScreenLayoutGameTest, ABannersStripAndItsNoAdsButtonLeaveTheBoosterBarFree) {
    run.Launch(16);  // level 17: all four boosters
    ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
    auto* bar = Find<BoosterScreen>();
    ASSERT_TRUE(run.RunUntil([&] {
        bar = Find<BoosterScreen>();
        return bar != nullptr && BoosterParts(*bar).size() == 8;
    })) << "the four boosters show under the level";
    const float restingBottom = BoxOf(*bar->background.Get()).bottom;

    // The ad network reports its banner up.
    korvel::Commons::Monetization::Ads::AdEvents::TriggerBannerShown();
    run.Frames(3);
    auto* backdrop = Find<BannerBackgroundScreen>();
    ASSERT_NE(backdrop, nullptr);
    auto* strip = backdrop->bannerBGRT.Get();
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->gameObject().activeInHierarchy());
    auto* noAds = strip->transform().Find("NoAdsButton");
    ASSERT_NE(noAds, nullptr);
    Screenshot("layout-banner-boosters");

    const Box stripBox = BoxOf(strip->gameObject());
    const Box noAdsBox = BoxOf(noAds->gameObject());
    const Box band = BoxOf(*bar->background.Get());
    EXPECT_FALSE(Overlap(band, stripBox)) << "the bar " << Describe(band)
                                          << " stands on the strip " << Describe(stripBox);
    EXPECT_FALSE(Overlap(band, noAdsBox)) << "the bar " << Describe(band)
                                          << " leaves the no-ads row " << Describe(noAdsBox);
    for (auto* part : BoosterParts(*bar)) {
        SCOPED_TRACE(part->name());
        EXPECT_FALSE(Overlap(BoxOf(*part), noAdsBox)) << Describe(BoxOf(*part));
        EXPECT_FALSE(Overlap(BoxOf(*part), stripBox)) << Describe(BoxOf(*part));
    }

    // The player's press on the no-ads button opens its offer, not a booster.
    run.Click(noAds->gameObject());
    EXPECT_TRUE(run.RunUntil([] { return Open(Names::NoAdsOfferPopup); }, 60));
    EXPECT_FALSE(Open(Names::CoinOfferPopup));

    // The banner goes: the bar goes back down to the bottom edge.
    korvel::Commons::Monetization::Ads::AdEvents::TriggerBannerHidden();
    run.Frames(3);
    EXPECT_FLOAT_EQ(BoxOf(*bar->background.Get()).bottom, restingBottom);
}

}  // namespace

TEST_F(ScreenLayoutGameTest, TheGoldOfferHeadsTheLeftBarOnTheHomeTabAndLeavesTheOtherTabs) {
    ASSERT_TRUE(run.LaunchInTheBookstore(40, [] {
        return game_test::InTheBookstore() && Open(Names::HomeScreen) &&
               Open(Names::LeftSideMenuPanel) && GoldPill() != nullptr;
    }));
    run.Frames(10);
    const std::vector<engine::GameObject*> buttons = LeftBarButtons();
    ASSERT_FALSE(buttons.empty()) << "the edit button stands on the left bar";
    const Box pill = BoxOf(*GoldPill());
    for (auto* button : buttons) {
        SCOPED_TRACE(button->name());
        const Box box = BoxOf(*button);
        EXPECT_FALSE(Overlap(pill, box)) << Describe(pill) << " on " << Describe(box);
        EXPECT_GT(pill.bottom, box.top) << "the pill heads the column";
        EXPECT_NEAR((pill.left + pill.right) * 0.5f, (box.left + box.right) * 0.5f, 2.0f)
            << "centred over the column";
    }

    // Each other tab has the corner to itself; the home tab brings the pill back.
    for (const char* tab : {"ShopButton", "EventsButton", "BookQuestsButton"}) {
        SCOPED_TRACE(tab);
        ClickTab(tab);
        EXPECT_TRUE(run.RunUntil([] { return !Open(Names::HomeScreen); }, 60));
        EXPECT_FALSE(Open(Names::OfferScreen));
        EXPECT_EQ(GoldPill(), nullptr);
        if (std::string(tab) == "ShopButton")
            Screenshot("layout-shop-tab");
        ClickTab("HomeButton");
        EXPECT_TRUE(run.RunUntil([] { return Open(Names::HomeScreen) && GoldPill() != nullptr; },
                                 60));
    }
    Screenshot("layout-home-tab");
}

namespace {

// The staged square lowest on screen and its piece, and how many squares there were.
struct Lowest {
    Plovet* piece = nullptr;
    float bottom = 1e9f;
    int squares = 0;
};

// Checks that the foot of every staged square stands above `barTop` (screen pixels, y up).
Lowest ExpectEverySquareAbove(game_test::LevelHand& hand, float barTop) {
    Lowest lowest;
    for (const auto& handle : hand.Pieces()) {
        Plovet* piece = handle.Get();
        EXPECT_NE(piece, nullptr);
        if (piece == nullptr)
            continue;
        const float half = piece->transform().lossyScale().y * 0.5f;
        for (int y = 0; y < piece->Height(); ++y) {
            for (int x = 0; x < piece->Width(); ++x) {
                auto* square = piece->BlockPieceAt(x, y);
                if (square == nullptr || !square->gameObject().activeInHierarchy())
                    continue;
                engine::Vector3 foot = square->transform().position();
                foot.y -= half;
                const float bottom = engine::Camera::main()->WorldToScreenPoint(foot).y;
                EXPECT_GT(bottom, barTop) << piece->gameObject().name() << " square " << x << ","
                                          << y << " runs under the booster bar";
                if (bottom < lowest.bottom) {
                    lowest.bottom = bottom;
                    lowest.piece = piece;
                }
                ++lowest.squares;
            }
        }
    }
    return lowest;
}

// The top edge of the running phase's grid on screen (pixels, y up).
float GridTopOnScreen() {
    // The board's highest sprite: the staged pieces stand below the grid.
    engine::GameObject* board = game_test::LevelHand::Manager().GetStageController().ActiveGridRoot();
    float top = -1e9f;
    for (const auto* cell : board->GetComponentsInChildren<engine::SpriteRenderer>()) {
        const engine::Vector3 edge =
            cell->transform().position() +
            engine::Vector3(0.0f, cell->size().y * cell->transform().lossyScale().y * 0.5f, 0.0f);
        top = std::max(top, engine::Camera::main()->WorldToScreenPoint(edge).y);
    }
    return top;
}

}  // namespace

// Level 91, whose first phase fills the staging band's two rows and more, with its
// pieces in and the booster bar up.
void ScreenLayoutGameTest::StartCrowdedLevel(BoosterScreen*& bar) {
    run.Launch(90);
    ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
    ASSERT_TRUE(run.RunUntil([&] {
        bar = Find<BoosterScreen>();
        return bar != nullptr && BoosterParts(*bar).size() == 8;
    }));
    run.Frames(60);  // the pieces have come in
}

TEST_F(ScreenLayoutGameTest, EveryStagedPieceOfACrowdedPhaseShowsAboveTheBoosterBar) {
    BoosterScreen* bar = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartCrowdedLevel(bar));
    const float barTop = BoxOf(*bar->background.Get()).top;
    game_test::LevelHand hand(*run.engine, run.platform);
    const auto staged = game_test::LevelHand::Manager()
                            .GetStageController()
                            .Grid()
                            .RemainingPlovetsOnBlockArea();
    ASSERT_GE(staged.size(), 5u);
    EXPECT_GE(ExpectEverySquareAbove(hand, barTop).squares, 20);
    Screenshot("layout-staged-pieces");
}

TEST_F(ScreenLayoutGameTest, ABannerMakesTheBoardRoomAboveTheLiftedBoosterBar) {
    BoosterScreen* bar = nullptr;
    ASSERT_NO_FATAL_FAILURE(StartCrowdedLevel(bar));
    auto* level = Find<korvel::Plovets::UI::Screens::LevelScreen>();
    ASSERT_NE(level, nullptr);
    auto* timeArea = level->timedLevelsControllerSettings.timeAreaRoot.Get();
    ASSERT_NE(timeArea, nullptr);
    const float restingSize = engine::Camera::main()->orthographicSize();
    const engine::Vector3 restingEye = engine::Camera::main()->transform().position();
    game_test::LevelHand hand(*run.engine, run.platform);
    ASSERT_LT(GridTopOnScreen(), BoxOf(*timeArea).bottom);

    // The banner comes up while the phase is played: the bar rises, the board makes room
    // below the top bar, whose line the grid's top keeps.
    korvel::Commons::Monetization::Ads::AdEvents::TriggerBannerShown();
    run.Frames(3);
    const float liftedTop = BoxOf(*bar->background.Get()).top;
    const Lowest lowest = ExpectEverySquareAbove(hand, liftedTop);
    EXPECT_GE(lowest.squares, 20);
    EXPECT_LT(GridTopOnScreen(), BoxOf(*timeArea).bottom + 1.0f)
        << "the grid's top runs under the level's top bar";
    Screenshot("layout-banner-staged-pieces");

    // The lowest piece is the player's to take: a real drag puts it in its place.
    ASSERT_NE(lowest.piece, nullptr);
    auto& grid = game_test::LevelHand::Manager().GetStageController().Grid();
    const std::size_t staged = grid.RemainingPlovetsOnBlockArea().size();
    hand.DragToItsPlace(*lowest.piece);
    run.Frames(30);
    EXPECT_EQ(grid.RemainingPlovetsOnBlockArea().size(), staged - 1)
        << "the lowest staged piece could not be taken above the lifted bar";

    // The next phase begins under the banner: its pieces too come in above the bar.
    for (const auto& piece : hand.Pieces()) {
        if (piece && grid.RemainingPlovetsOnBlockArea().size() > 0)
            hand.DragToItsPlace(*piece);
    }
    auto& stage = game_test::LevelHand::Manager().GetStageController();
    ASSERT_TRUE(run.RunUntil([&] { return stage.PhaseIndex() == 1; }, 600));
    ASSERT_TRUE(run.RunUntil(
        [&] { return !stage.Grid().RemainingPlovetsOnBlockArea().empty(); }, 600));
    run.Frames(120);  // the boards have slid and the new pieces have come in
    EXPECT_GE(ExpectEverySquareAbove(hand, BoxOf(*bar->background.Get()).top).squares, 8);
    EXPECT_LT(GridTopOnScreen(), BoxOf(*timeArea).bottom + 1.0f);
    Screenshot("layout-banner-second-phase");

    // The banner goes: the view is as it was.
    korvel::Commons::Monetization::Ads::AdEvents::TriggerBannerHidden();
    run.Frames(3);
    EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize(), restingSize);
    EXPECT_FLOAT_EQ(engine::Camera::main()->transform().position().y, restingEye.y);
}

TEST_F(ScreenLayoutGameTest, TheStageLineReadsOnTheDarkBoards) {
    run.Launch(40);  // level 41: the first of the dark boards
    ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
    ASSERT_TRUE(run.RunUntil([] {
        auto* manager = game_test::RunningLevelManager();
        return manager != nullptr &&
               manager->State() ==
                   korvel::Plovets::CoreGameplay::Systems::LevelManagers::LevelState::Started;
    }));
    run.Frames(30);
    const engine::Color board = engine::Camera::main()->backgroundColor();
    auto* screen = Find<korvel::Plovets::UI::Screens::LevelScreen>();
    ASSERT_NE(screen, nullptr);
    auto* row = screen->transform().Find("StageRow");
    ASSERT_NE(row, nullptr);
    const auto* backing = row->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(backing, nullptr);
    EXPECT_FLOAT_EQ(backing->color().a, 1.0f);
    for (const char* path : {"PhaseText/Text", "WordsFeedback/WordsFound"}) {
        SCOPED_TRACE(path);
        auto* line = screen->transform().Find(path);
        ASSERT_NE(line, nullptr);
        const auto* text = line->gameObject().GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        ASSERT_FALSE(text->text().empty());
        EXPECT_LT(Contrast(text->color(), board), 3.0f) << "bare on this board it would not read";
        EXPECT_TRUE(Inside(BoxOf(line->gameObject()), BoxOf(row->gameObject())))
            << Describe(BoxOf(line->gameObject())) << " off its backing "
            << Describe(BoxOf(row->gameObject()));
        EXPECT_GE(Contrast(text->color(), backing->color()), 4.5f);
    }
    Screenshot("layout-dark-board");
}

TEST_F(ScreenLayoutGameTest, EveryButtonsWordsReadOnItsFill) {
    run.Launch(2);  // level 3: the gold offer is up from the start
    ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
    ASSERT_TRUE(run.RunUntil([] { return GoldPill() != nullptr; }));
    run.Frames(10);
    run.Click(*GoldPill());
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::GoldOfferPopup); }, 60));
    run.Frames(150);  // its no-thanks button too
    int checked = 0;
    for (auto* button : engine::Object::FindObjectsOfType<engine::Button>()) {
        const auto* fill = dynamic_cast<const engine::Image*>(button->targetGraphic());
        if (fill == nullptr || fill->color().a < 1.0f || !button->gameObject().activeInHierarchy())
            continue;
        // The words laid straight on the button's own fill (bold and large: 3 to 1; the icons
        // keep their own colours, as a coin stays golden).
        for (auto* child : button->transform().children()) {
            const auto* text = child->gameObject().GetComponent<engine::Text>();
            if (text == nullptr || !child->gameObject().activeInHierarchy() ||
                text->text().empty() || text->face() == engine::FontFace::Icons)
                continue;
            SCOPED_TRACE(button->gameObject().name() + "/" + child->gameObject().name());
            EXPECT_GE(Contrast(text->color(), fill->color()), 3.0f) << text->text();
            ++checked;
        }
    }
    EXPECT_GE(checked, 4);
}
