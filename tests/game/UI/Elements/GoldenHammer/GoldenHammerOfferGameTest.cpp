// The golden-hammer offer in the running game, headless, from the first scene and with real
// pointer events: an item placed in the bookstore is tapped in edit mode, and its commit
// without a golden hammer opens the offer, which shows what is missing. A purchase cancelled
// on the store's sheet shows nothing bought and gives nothing, and the offer's close reverts
// the edit; a purchase bought on the sheet puts the hammers in the wallet, flies them to the
// top bar and lets the next commit go through.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Metagame/Blueprint/BookstoreDrawer.h"
#include "game/Metagame/Bookstore/BookstoreSystem.h"
#include "game/Metagame/MetaFeature.h"
#include "game/Metagame/Tasks/UnlockableItemTask.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/GoldenHammer/GoldenHammerOfferPopup.h"
#include "game/UI/Elements/ObjectSelection/ObjectSelectionPanel.h"
#include "game/UI/Elements/Shop/StoreDialog.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "game/UI/Views/ItemEdit/MetaItemEditButton.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/SettingsPatch.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::UI::Elements::GoldenHammerOfferPopup;
using korvel::Plovets::UI::Elements::ObjectSelection::ObjectSelectionPanel;
using korvel::Plovets::UI::Elements::Shop::StoreDialog;
using korvel::Plovets::UI::Views::ItemEdit::MetaItemEditButton;
namespace Names = korvel::Plovets::UI::UIElementNames;
using game_test::InTheBookstore;
using game_test::Open;
using game_test::RunningUiMain;
using game_test::RunningWallet;
constexpr const char* Hammer = "goldenhammer";

class GoldenHammerOfferGameTest : public ::testing::Test {
protected:
    // Level 41 in the bookstore with the item edit open whatever the progress.
    void Launch() {
        game_test::PatchSettings(run.settings.Path() / "WidgetSystemParameters.json",
                                 [](nlohmann::json& j) { j["itemEditSettings"]["IsDebugging"] = true; });
        ASSERT_TRUE(run.LaunchInTheBookstore(40, [] {
            return InTheBookstore() && Open(Names::HomeScreen) &&
                   GameSystems::Moneta()->IAPSystem->IsInitialized();
        }));
        Frames(30);
    }
    static int Hammers() { return RunningWallet().GetCurrencyBalance(Hammer); }
    static bool EditModeOn() { return GameSystems::Meta()->Bookstore->IsEditModeOn(); }
    void Frames(int count) { run.Frames(count); }
    void Click(const engine::GameObject& part) {
        game_test::ClickUi(*run.engine, run.platform, *part.GetComponent<engine::RectTransform>());
    }
    void Click(const engine::Component& part) { game_test::ClickUi(*run.engine, run.platform, part); }
    void Screenshot(const std::string& name) { EXPECT_TRUE(run.Screenshot(name)); }
    // A tap at a screen point (pixels from the top-left) as the player's pointer makes it.
    void Tap(float x, float y) {
        using Type = engine::PlatformPointerEvent::Type;
        run.platform.QueuePointer({Type::Down, x, y, 0});
        run.engine->Step();
        run.platform.QueuePointer({Type::Up, x, y, 0});
        Frames(2);
    }

    // Buys the first task with its price added and places its item's first option.
    void PlaceAnItem() {
        auto& meta = *GameSystems::Meta();
        const auto tasks = meta.TaskSystem->GetAllAvailableTasks();
        ASSERT_TRUE(tasks.has_value() && !tasks->empty());
        const auto task = tasks->front();
        (void)RunningWallet().AddCurrency(task->RequiredCurrency().currencyId, task->Cost(), true);
        bool bought = false;
        GameSystems::Flux()->OnCompleteTaskCommand(task, [&bought](bool ok) { bought = ok; });
        ASSERT_TRUE(bought);
        ASSERT_TRUE(run.RunUntil([] { return Open(Names::ObjectSelectionPanel); }, 120));
        Frames(20);
        Click(*engine::Object::FindObjectOfType<ObjectSelectionPanel>()->placeButton.Get());
        ASSERT_TRUE(run.RunUntil(
            [] {
                return !Open(Names::ObjectSelectionPanel) &&
                       !RunningUiMain().GetMetaView()->IsBusy();
            },
            120));
        ASSERT_TRUE(run.RunUntil([] { return Open(Names::LeftSideMenuPanel); }, 240));
        Frames(30);
    }

    // Edit mode through the side bar's button, then a tap on the placed item opens its choice.
    void EditThePlacedItem() {
        auto* button = engine::Object::FindObjectOfType<MetaItemEditButton>();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(run.RunUntil([button] { return button->gameObject().activeInHierarchy(); }, 120));
        Click(button->gameObject());
        ASSERT_TRUE(run.RunUntil([] { return Open(Names::EditModeSelectionOverlay); }, 60));
        Frames(10);
        const auto* drawer =
            engine::Object::FindObjectOfType<korvel::Plovets::Metagame::Blueprint::BookstoreDrawer>();
        ASSERT_NE(drawer, nullptr);
        // Where on the screen the item can be picked: tried until a tap gets through.
        const float width = static_cast<float>(engine::Screen::width());
        const float height = static_cast<float>(engine::Screen::height());
        for (float y = height * 0.2f; y < height * 0.85f && !Open(Names::ObjectSelectionPanel);
             y += 24.0f) {
            for (float x = width * 0.1f; x < width * 0.9f; x += 24.0f) {
                if (drawer->PickSlot(engine::Vector2(x, y)) == nullptr)
                    continue;
                Tap(x, y);
                if (run.RunUntil([] { return Open(Names::ObjectSelectionPanel); }, 10))
                    break;
            }
        }
        ASSERT_TRUE(Open(Names::ObjectSelectionPanel)) << "the placed item was tapped";
        Frames(20);
        // Another look than the item's own: only a change has a commit.
        auto& panel = *engine::Object::FindObjectOfType<ObjectSelectionPanel>();
        for (const auto& tile : panel.Tiles()) {
            if (tile.Get() == nullptr || !tile.Get()->gameObject().activeInHierarchy() ||
                tile.Get()->IsSelected())
                continue;
            Click(tile.Get()->selectButton.Get()->gameObject());
            Frames(5);
            if (panel.commitEditButton.Get()->activeInHierarchy())
                break;
        }
        ASSERT_TRUE(panel.commitEditButton.Get()->activeInHierarchy()) << "another look was chosen";
    }

    // Commit without a golden hammer: the offer opens.
    GoldenHammerOfferPopup& CommitWithoutHammers() {
        auto* panel = engine::Object::FindObjectOfType<ObjectSelectionPanel>();
        EXPECT_NE(panel, nullptr);
        Click(*panel->commitEditButton.Get());
        EXPECT_TRUE(run.RunUntil([] { return Open(Names::GoldenHammerOfferPopup); }, 60));
        auto* popup = engine::Object::FindObjectOfType<GoldenHammerOfferPopup>();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    StoreDialog& StoreSheet(GoldenHammerOfferPopup& popup) {
        Click(*popup.watchRVButton.Get());
        StoreDialog* dialog = nullptr;
        EXPECT_TRUE(run.RunUntil(
            [&] {
                dialog = engine::Object::FindObjectOfType<StoreDialog>();
                return dialog != nullptr && dialog->gameObject().activeInHierarchy();
            },
            60));
        return *dialog;
    }

    game_test::GameRun run;
};

TEST_F(GoldenHammerOfferGameTest, ACancelledPurchaseGivesNothingAndABoughtOneLetsTheEditThrough) {
    Launch();
    PlaceAnItem();
    (void)RunningWallet().RemoveCurrency(Hammer, Hammers(), true);
    ASSERT_EQ(Hammers(), 0);

    EditThePlacedItem();
    auto* offer = &CommitWithoutHammers();
    ASSERT_TRUE(EditModeOn()) << "a commit that lacks hammers keeps the edit going";
    EXPECT_EQ(offer->descriptionText.Get()->text(),
              "You don't have enough Golden Hammers.\nWould you like to buy some?");
    EXPECT_EQ(offer->missingText.Get()->text(), "Missing: 1");
    EXPECT_FALSE(offer->IsNoThanksShown()) << "no thanks waits for its delay";
    ASSERT_TRUE(run.RunUntil([offer] { return offer->IsNoThanksShown(); }, 400));
    Frames(10);
    Screenshot("golden-hammer-offer");

    // Cancelled on the store's sheet: nothing is shown as bought and nothing is given.
    Click(*StoreSheet(*offer).cancelButton);
    ASSERT_TRUE(run.RunUntil([offer] { return offer->IsAdNotReadyShown(); }, 60));
    EXPECT_EQ(Hammers(), 0);
    EXPECT_EQ(RunningUiMain().GetMetaView()->HammerFlights().ActiveFlights(), 0)
        << "no hammer flies";
    EXPECT_TRUE(Open(Names::GoldenHammerOfferPopup));
    EXPECT_FALSE(offer->watchRVButton.Get()->activeSelf());
    Frames(10);
    Screenshot("golden-hammer-offer-not-bought");
    // Its close gives the edit up.
    Click(*offer->adNotReadyPanelCloseButton.Get());
    ASSERT_TRUE(run.RunUntil([] { return !Open(Names::GoldenHammerOfferPopup) && !EditModeOn(); },
                             120));
    EXPECT_EQ(Hammers(), 0);
    ASSERT_TRUE(run.RunUntil([] { return !Open(Names::ObjectSelectionPanel); }, 120));
    Frames(30);

    // Bought on the sheet: the pack's hammers come, fly to the top bar, and the commit goes
    // through with one of them.
    EditThePlacedItem();
    offer = &CommitWithoutHammers();
    EXPECT_FALSE(offer->IsAdNotReadyShown()) << "opened again in its first state";
    const int pack = GameSystems::Moneta()->ShopSystem->GetShopOfferWithId("golden_hammers_pack")
                         ->ItemAmount();
    StoreDialog& sheet = StoreSheet(*offer);
    Frames(20);
    Screenshot("store-sheet");
    Click(*sheet.buyButton);
    ASSERT_TRUE(run.RunUntil([] { return !Open(Names::GoldenHammerOfferPopup); }, 60));
    EXPECT_EQ(Hammers(), pack);
    EXPECT_EQ(RunningUiMain().GetMetaView()->HammerFlights().ActiveFlights(), 1)
        << "the hammers fly";
    EXPECT_TRUE(EditModeOn()) << "the edit waits for the player's commit";
    Frames(5);
    Screenshot("golden-hammer-offer-bought");
    ASSERT_TRUE(run.RunUntil(
        [] { return RunningUiMain().GetMetaView()->HammerFlights().ActiveFlights() == 0; }, 600));
    Click(*engine::Object::FindObjectOfType<ObjectSelectionPanel>()->commitEditButton.Get());
    ASSERT_TRUE(run.RunUntil([] { return !EditModeOn(); }, 120));
    EXPECT_EQ(Hammers(), pack - 1);
    EXPECT_FALSE(Open(Names::GoldenHammerOfferPopup));
}

}  // namespace
