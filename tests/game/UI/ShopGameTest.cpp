// The shop tab in the running game, headless, from the first scene and with real pointer
// events: its sections and tiles with every price kind from the shipped offers, and a coin
// pack bought through the test store's sheet, confirmed by the purchase-completed popup and
// counted into the top bar exactly.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/UiFactory.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/Shop/IAPProductParticleDisplayer.h"
#include "game/UI/Elements/Shop/ShopPanel.h"
#include "game/UI/Elements/Shop/ShopTileSparkles.h"
#include "game/UI/Elements/Shop/ShopPurchaseCompletedPopup.h"
#include "game/UI/Elements/Shop/StoreDialog.h"
#include "game/UI/Elements/TopIndicators/TopIndicatorsPanel.h"
#include "game/UI/Navigation/NavigationBar.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Theme/UiTheme.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::UI::Elements::Shop::CostDisplayElement;
using korvel::Plovets::UI::Elements::Shop::IAPProductParticleDisplayer;
using korvel::Plovets::UI::Elements::Shop::ShopTileSparkles;
using korvel::Plovets::UI::Elements::Shop::ShopOfferDisplayElement;
using korvel::Plovets::UI::Elements::Shop::ShopPanel;
using korvel::Plovets::UI::Elements::Shop::ShopPurchaseCompletedPopup;
using korvel::Plovets::UI::Elements::Shop::StoreDialog;
namespace Names = korvel::Plovets::UI::UIElementNames;
using korvel::Plovets::UI::UiTheme;
using game_test::Coins;
using game_test::InTheBookstore;
using game_test::Open;
using game_test::RunningUiMain;
using game_test::ShownAmount;

class ShopGameTest : public ::testing::Test {
protected:
    // By the navigation bar's shop button, or, given a section, as a view that finds the
    // player short of that currency opens it.
    void OpenTheShop(const std::string& section = {}) {
        ASSERT_TRUE(run.LaunchInTheBookstore(
            5, [] { return InTheBookstore() && Open(Names::HomeScreen); }));
        ASSERT_TRUE(run.RunUntil([] {
            return GameSystems::Moneta()->ShopSystem->IsInitialized() &&
                   GameSystems::Moneta()->IAPSystem->IsInitialized();
        }));
        Frames(10);
        if (section.empty()) {
            auto* bar =
                engine::Object::FindObjectOfType<korvel::Plovets::UI::Navigation::NavigationBar>();
            ASSERT_NE(bar, nullptr);
            auto* button = bar->transform().Find("Bar/Buttons/ShopButton");
            ASSERT_NE(button, nullptr);
            run.Click(button->gameObject());
        } else {
            RunningUiMain().GetNavigationView()->OpenSpecificSectionInShopPanel(section);
        }
        ASSERT_TRUE(run.RunUntil([] { return Open(Names::ShopPanel); }, 120));
        Frames(5);
        shop = engine::Object::FindObjectOfType<ShopPanel>();
        ASSERT_NE(shop, nullptr);
    }
    // The shown tile of an offer, null when it is not shown.
    ShopOfferDisplayElement* Tile(const std::string& offerId) const {
        for (auto* section : {shop->noAdsOfferPanel.Get(), shop->bundleOfferPanel.Get(),
                              shop->coinOfferPanel.Get(), shop->hammerOfferPanel.Get(),
                              shop->skipItOfferPanel.Get()}) {
            for (const auto& handle : section->Tiles()) {
                auto* tile = handle.Get();
                if (tile != nullptr && tile->offer && tile->offer->Id() == offerId &&
                    tile->gameObject().activeInHierarchy())
                    return tile;
            }
        }
        return nullptr;
    }
    // Which price display the tile shows, and its words.
    static std::pair<std::string, std::string> ShownPrice(ShopOfferDisplayElement& tile) {
        const std::pair<const char*, CostDisplayElement*> displays[] = {
            {"Free", tile.freeCostDisplayElement.Get()}, {"RV", tile.rvCostDisplayElement.Get()},
            {"IAP", tile.iapCostDisplayElement.Get()}, {"Coin", tile.coinCostDisplayElement.Get()},
            {"Gem", tile.gemCostDisplayElement.Get()}};
        std::pair<std::string, std::string> shown{"(none)", ""};
        int count = 0;
        for (const auto& [kind, display] : displays) {
            if (display != nullptr && display->gameObject().activeSelf()) {
                shown = {kind, display->costTxt ? display->costTxt->text() : std::string()};
                ++count;
            }
        }
        return count == 1 ? shown : std::pair<std::string, std::string>{"(several)", ""};
    }
    void Frames(int count) { run.Frames(count); }
    // Whether a part lies wholly inside the shop's visible list.
    bool InsideTheList(const engine::GameObject& part) const {
        const auto view = engine::UiFactory::RectOf(shop->scrollRect->gameObject()).GetWorldCorners();
        const auto rect = engine::UiFactory::RectOf(const_cast<engine::GameObject&>(part)).GetWorldCorners();
        return rect[0].y >= view[0].y && rect[1].y <= view[1].y;
    }

    // The player's finger on the lower part of the list, dragged up by `pixels` (down when
    // negative) in small steps, a frame each, then let go.
    void DragTheListUp(float pixels) {
        const auto view =
            engine::UiFactory::RectOf(shop->scrollRect->gameObject()).GetWorldCorners();
        const float x = (view[0].x + view[2].x) * 0.5f;
        const float height = static_cast<float>(run.platform.ScreenHeight());
        const float start = height - (view[0].y + (view[1].y - view[0].y) * 0.3f);
        using Type = engine::PlatformPointerEvent::Type;
        run.platform.QueuePointer({Type::Down, x, start, 0});
        run.engine->Step();
        constexpr int Steps = 12;
        for (int i = 1; i <= Steps; ++i) {
            run.platform.QueuePointer(
                {Type::Move, x, start - pixels * static_cast<float>(i) / Steps, 0});
            run.engine->Step();
        }
        run.platform.QueuePointer({Type::Up, x, start - pixels, 0});
        run.engine->Step();
        run.engine->Step();
    }
    // Whether the tile's sparkle shows, and how many bursts it has played.
    std::pair<bool, int> Sparkle(const std::string& offerId) const {
        auto* displayer = Tile(offerId)->gameObject().GetComponent<IAPProductParticleDisplayer>();
        if (displayer == nullptr || !displayer->particle)
            return {false, -1};
        auto* sparkles = displayer->particle->GetComponent<ShopTileSparkles>();
        return {displayer->particle->activeInHierarchy(), sparkles ? sparkles->Played() : -1};
    }
    float ContentTop() const {
        return engine::UiFactory::RectOf(shop->contentLayout->gameObject()).GetWorldCorners()[1].y;
    }

    game_test::GameRun run;
    ShopPanel* shop = nullptr;
};

TEST_F(ShopGameTest, TheShopTabShowsEveryShippedOfferWithItsAmountAndPrice) {
    OpenTheShop();
    ASSERT_NE(shop, nullptr);
    const struct {
        const char* id;
        const char* amount;
        const char* kind;
        const char* price;
    } offers[] = {
        {"noads", "Ad-free", "IAP", "USD 3.99"},
        {"starter_bundle", "Combo", "IAP", "USD 5.99"},
        {"coins_small", "1000", "IAP", "USD 1.99"},
        {"coins_medium", "3000", "IAP", "USD 4.99"},
        {"coins_large", "7500", "IAP", "USD 9.99"},
        {"hammers_pack", "x3", "Coin", "300"},
        {"golden_hammer", "x1", "Gem", "50"},
        {"lives_30", "00:30", "Coin", "900"},
        {"letter_indicators_pack", "x3", "Coin", "250"},
        {"skip_it_video", "x1", "RV", "Watch"},
    };
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.id);
        auto* tile = Tile(offer.id);
        ASSERT_NE(tile, nullptr);
        // What the tile's amount line shows (an offer without a pack size says what it gives).
        auto* amount = tile->transform().Find("Amount");
        ASSERT_NE(amount, nullptr);
        EXPECT_EQ(amount->gameObject().GetComponent<engine::Text>()->text(), offer.amount);
        EXPECT_EQ(ShownPrice(*tile), (std::pair<std::string, std::string>{offer.kind, offer.price}));
    }
    EXPECT_EQ(Tile("starter_bundle_coins"), nullptr) << "a bundle's contents have no tiles";
    EXPECT_TRUE(InsideTheList(Tile("noads")->gameObject())) << "opened at the top";
    EXPECT_FALSE(InsideTheList(Tile("coins_small")->gameObject()));
    ASSERT_TRUE(run.Screenshot("shop-tab"));
}

TEST_F(ShopGameTest, ACoinPackBoughtFromItsTileIsConfirmedAndFliesIntoTheTopBar) {
    OpenTheShop("coin");
    ASSERT_NE(shop, nullptr);
    const int before = Coins();
    auto* tile = Tile("coins_small");
    ASSERT_NE(tile, nullptr);
    auto& buy = tile->transform().Find("BuyButton")->gameObject();
    ASSERT_TRUE(InsideTheList(buy)) << "the coin section is scrolled into view";
    run.Click(buy);
    StoreDialog* dialog = nullptr;
    ASSERT_TRUE(run.RunUntil([&] {
        dialog = engine::Object::FindObjectOfType<StoreDialog>();
        return dialog != nullptr && dialog->gameObject().activeInHierarchy();
    }, 120));
    EXPECT_TRUE(Open(Names::InputBlockerPanel)) << "one purchase at a time";
    game_test::ClickUi(*run.engine, run.platform, *dialog->buyButton);
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ShopPurchaseCompletedPopup); }, 120));
    Frames(20);
    EXPECT_EQ(Coins(), before + 1000);
    EXPECT_FALSE(Open(Names::InputBlockerPanel));
    EXPECT_EQ(ShownAmount("coin"), std::to_string(before)) << "the bought coins wait for the popup";
    auto* popup = engine::Object::FindObjectOfType<ShopPurchaseCompletedPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->messageText->text(), "Ready to claim your purchase");
    ASSERT_TRUE(run.Screenshot("shop-purchase-completed"));

    run.Click(popup->transform().Find("Card/ClaimButton")->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return !Open(Names::ShopPurchaseCompletedPopup); }, 120));
    ASSERT_TRUE(
        run.RunUntil([&] { return ShownAmount("coin") == std::to_string(before + 1000); }, 900));
    Frames(60);
    EXPECT_EQ(ShownAmount("coin"), std::to_string(before + 1000));
    EXPECT_EQ(Coins(), before + 1000) << "delivered once";
    EXPECT_TRUE(Open(Names::ShopPanel));
}

// Right after a bundle is bought, its coins fly into the top bar: the counter only counts up
// from what it showed until it reads the wallet, in every frame from the purchase to the end.
TEST_F(ShopGameTest, ABundlesCoinsOnlyEverCountTheTopBarUp) {
    OpenTheShop();
    ASSERT_NE(shop, nullptr);
    // A player who has won a few coins already (at 0 a drop could not show).
    (void)game_test::RunningWallet().AddCurrency("coin", 10, true);
    Frames(5);
    ASSERT_EQ(ShownAmount("coin"), "10");
    const int before = Coins();
    auto* tile = Tile("starter_bundle");
    ASSERT_NE(tile, nullptr);
    auto& buy = tile->transform().Find("BuyButton")->gameObject();
    ASSERT_TRUE(InsideTheList(buy));
    int lowest = std::stoi(ShownAmount("coin"));
    int shown = lowest;
    std::string drops;
    // Steps one frame and notes a counter that went down.
    auto step = [&] {
        run.engine->Step();
        const int now = std::stoi(ShownAmount("coin"));
        if (now < shown)
            drops += std::to_string(shown) + " -> " + std::to_string(now) + "; ";
        shown = now;
    };
    run.Click(buy);
    StoreDialog* dialog = nullptr;
    for (int frame = 0; frame < 120 && dialog == nullptr; ++frame) {
        step();
        dialog = engine::Object::FindObjectOfType<StoreDialog>();
        if (dialog != nullptr && !dialog->gameObject().activeInHierarchy())
            dialog = nullptr;
    }
    ASSERT_NE(dialog, nullptr);
    game_test::ClickUi(*run.engine, run.platform, *dialog->buyButton);
    for (int frame = 0; frame < 120 && !Open(Names::ShopPurchaseCompletedPopup); ++frame)
        step();
    ASSERT_TRUE(Open(Names::ShopPurchaseCompletedPopup));
    const int paid = Coins() - before;
    ASSERT_GT(paid, 0) << "the bundle holds coins";
    auto* popup = engine::Object::FindObjectOfType<ShopPurchaseCompletedPopup>();
    ASSERT_NE(popup, nullptr);
    run.Click(popup->transform().Find("Card/ClaimButton")->gameObject());
    for (int frame = 0; frame < 900 && shown != Coins(); ++frame)
        step();
    for (int frame = 0; frame < 60; ++frame)
        step();
    EXPECT_EQ(drops, "") << "the coin counter went down while the bundle's coins flew";
    EXPECT_GE(shown, lowest);
    EXPECT_EQ(ShownAmount("coin"), std::to_string(Coins()));
}

// The offer list scrolls under the player's finger: a drag up brings the coin packs into view
// and takes the no-ads tile out of it, their sparkles following, and a drag back down returns
// to the top. A drag buys nothing.
TEST_F(ShopGameTest, DraggingTheOfferListScrollsItAndTheSparklesFollow) {
    OpenTheShop();
    ASSERT_NE(shop, nullptr);
    const float top = ContentTop();
    ASSERT_TRUE(InsideTheList(Tile("noads")->gameObject()));
    ASSERT_FALSE(InsideTheList(Tile("coins_small")->gameObject()));
    EXPECT_EQ(Sparkle("coins_small").first, false) << "out of view";
    EXPECT_EQ(Sparkle("starter_bundle").first, true) << "in view";
    EXPECT_EQ(Sparkle("noads").second, -1) << "only coin packs and bundles sparkle";
    const float below = engine::UiFactory::RectOf(Tile("coins_small")->gameObject())
                            .GetWorldCorners()[0].y;
    const auto view = engine::UiFactory::RectOf(shop->scrollRect->gameObject()).GetWorldCorners();
    // Enough to lift the first coin pack's bottom a little above the list's bottom.
    const float lift = view[0].y - below + 40.0f;
    DragTheListUp(lift);
    Frames(5);
    EXPECT_NEAR(ContentTop() - top, lift, 1.0f);
    EXPECT_TRUE(InsideTheList(Tile("coins_small")->gameObject()));
    EXPECT_FALSE(InsideTheList(Tile("noads")->gameObject()));
    EXPECT_TRUE(Sparkle("coins_small").first);
    Frames(60);
    EXPECT_GE(Sparkle("coins_small").second, 1) << "and it sparkles";
    EXPECT_FALSE(Open(Names::InputBlockerPanel)) << "a drag buys nothing";
    ASSERT_TRUE(run.Screenshot("shop-tab-scrolled"));

    DragTheListUp(-lift - 200.0f);
    Frames(5);
    EXPECT_NEAR(ContentTop(), top, 1.0f) << "held at the top";
    EXPECT_TRUE(InsideTheList(Tile("noads")->gameObject()));
    EXPECT_FALSE(Sparkle("coins_small").first);

    // The mouse wheel scrolls it too, a step of the theme's per notch, and not the bookstore.
    const float middleX = (view[0].x + view[2].x) * 0.5f;
    const float middleY = static_cast<float>(run.platform.ScreenHeight()) - (view[0].y + view[1].y) * 0.5f;
    run.platform.QueueWheel({middleX, middleY, 0.0f, -3.0f});
    Frames(3);
    const float step = UiTheme::Load(run.settings.Path() / "UiTheme.json").Shop.ListWheelStep;
    const float scale = shop->transform().lossyScale().y;
    EXPECT_NEAR(ContentTop() - top, 3.0f * step * scale, 1.0f);
}

// The shop tab asks whether a rewarded video can show when it opens and when the ads report a
// change, not frame by frame, and loses no change: opened offline, it hears the video become
// available once the network comes and the video loads.
TEST_F(ShopGameTest, TheShopHearsTheRewardedVideoComeWithoutAskingEveryFrame) {
    run.network = std::make_shared<engine::DesktopReachabilityService>(false);
    OpenTheShop();
    ASSERT_NE(shop, nullptr);
    auto& view = *RunningUiMain().GetShopView();
    auto& processor = GameSystems::Moneta()->ShopSystem->ShopOfferProcessor();
    using Placement = korvel::Commons::Monetization::AttributionAdPlacementType;
    ASSERT_FALSE(processor.IsAdPlacementAvailable(Placement::GenericRewarded)) << "offline";
    const int askedAtOpen = view.RvAvailabilityQueries();
    EXPECT_GE(askedAtOpen, 1);
    std::vector<bool> told;
    auto heard = view.Property()->OnRvStateChanged.SubscribeScoped(
        [&](bool available) { told.push_back(available); });
    int reports = 0;
    auto reported = processor.OnAdAvailabilityChanged.SubscribeScoped([&] { ++reports; });
    Frames(180);
    EXPECT_EQ(view.RvAvailabilityQueries() - askedAtOpen, reports)
        << "one question per change report";
    EXPECT_LT(reports, 30) << "and no question per frame";

    run.network->SetReachable(true);
    ASSERT_TRUE(run.RunUntil(
        [&] { return processor.IsAdPlacementAvailable(Placement::GenericRewarded); }, 1800));
    Frames(5);
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(told.back()) << "the panel heard the video come";
    EXPECT_EQ(view.RvAvailabilityQueries() - askedAtOpen, reports);

    // Closed, it asks nothing; opened again, it asks at once.
    view.ClosePanel();
    Frames(10);
    const int askedWhileClosed = view.RvAvailabilityQueries();
    run.network->SetReachable(false);
    Frames(300);
    EXPECT_EQ(view.RvAvailabilityQueries(), askedWhileClosed);
    view.OpenPanel("");
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ShopPanel); }, 60));
    EXPECT_EQ(view.RvAvailabilityQueries(), askedWhileClosed + 1);
}

}  // namespace
