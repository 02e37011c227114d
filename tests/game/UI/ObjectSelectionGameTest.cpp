// The bookstore's option choice in the running game, headless, from the first scene and with
// real pointer events: a bought task's item opens the object selection panel over the bookstore
// with one tile per option, a click on a tile previews it, Place keeps that option in the saved
// record and plays the home screen's build progress; a panel that cannot open gives the choice
// up and hands the screen back; the section's completion waits until the last item has settled.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commons/metagame/blueprint/IBlueprintPersistentData.h"
#include "engine/core/Object.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Metagame/Blueprint/BlueprintUiMain.h"
#include "game/Metagame/Tasks/UnlockableItemTask.h"
#include "game/UI/Elements/ObjectSelection/ObjectSelectionPanel.h"
#include "game/UI/Elements/SectionComplete/SectionCompletePanel.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/HomeScreen.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Commons::MetaGame::Blueprint::IBlueprintPersistentData;
using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::UI::Elements::ObjectSelection::ObjectContainerUI;
using korvel::Plovets::UI::Elements::ObjectSelection::ObjectSelectionPanel;
using korvel::Plovets::UI::Elements::SectionComplete::SectionCompletePanel;
using korvel::Plovets::UI::Screens::HomeScreen;
using State = korvel::Plovets::Gameflow::GameFlowState;
namespace Names = korvel::Plovets::UI::UIElementNames;
using game_test::InTheBookstore;
using game_test::Open;
using game_test::RunningUiMain;

class ObjectSelectionGameTest : public ::testing::Test {
protected:
    void StartInTheBookstore() {
        ASSERT_TRUE(run.LaunchInTheBookstore(
            5, [] { return InTheBookstore() && Open(Names::HomeScreen); }));
        Frames(30);
    }
    static IBlueprintPersistentData& Record() {
        return dynamic_cast<IBlueprintPersistentData&>(
            *GameSystems::Meta()->MetaSystem->LoadedPluginPersistence());
    }
    // The saved option of the item in the slot, or "(none)" when it is not placed.
    static std::string PlacedOption(const std::string& slotGuid) {
        const auto& items = Record().ActiveItemList();
        const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) {
            return item->containerId == slotGuid;
        });
        return found == items.end() ? "(none)" : (*found)->customizationOptionId;
    }
    // Buys the first available task through the game flow with the price added to the wallet;
    // returns its item's slot.
    static std::string BuyFirstTask() {
        auto& meta = *GameSystems::Meta();
        const auto tasks = meta.TaskSystem->GetAllAvailableTasks();
        EXPECT_TRUE(tasks.has_value() && !tasks->empty());
        const auto task = tasks->front();
        auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
        (void)wallet.AddCurrency(task->RequiredCurrency().currencyId, task->Cost(), true);
        bool bought = false;
        GameSystems::Flux()->OnCompleteTaskCommand(task, [&bought](bool ok) { bought = ok; });
        EXPECT_TRUE(bought);
        const auto item = std::dynamic_pointer_cast<korvel::Plovets::Metagame::UnlockableItemTask>(task);
        return item && !item->Items.empty() ? item->Items.front().slotGuid : "";
    }
    void Click(const engine::GameObject& part) {
        game_test::ClickUi(*run.engine, run.platform, *part.GetComponent<engine::RectTransform>());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            run.engine->Step();
    }
    static ObjectSelectionPanel* Panel() {
        return engine::Object::FindObjectOfType<ObjectSelectionPanel>();
    }
    static engine::GameObject& SelectButtonOf(ObjectContainerUI& tile) {
        return tile.selectButton.Get()->gameObject();
    }

    game_test::GameRun run;
};

TEST_F(ObjectSelectionGameTest, AChosenOptionIsPlacedKeptInTheRecordAndPlaysTheBuildProgress) {
    StartInTheBookstore();
    // The host made the plugin's UI layer from its table; the UI root gave it the framework.
    auto* layer = dynamic_cast<korvel::Plovets::Metagame::Blueprint::BlueprintUiMain*>(
        GameSystems::Meta()->MetaSystem->LoadedPluginUi().get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->UiFramework(),
              engine::Object::FindObjectOfType<korvel::Plovets::UI::PlovetsUiInitializer>(true)
                  ->Sorbel());
    const std::string slot = BuyFirstTask();
    ASSERT_FALSE(slot.empty());
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ObjectSelectionPanel); }, 120));
    Frames(20);
    EXPECT_FALSE(Open(Names::HomeScreen)) << "the panel has the screen";
    EXPECT_TRUE(RunningUiMain().GetMetaView()->IsBusy());

    ObjectSelectionPanel& panel = *Panel();
    const auto& options = panel.PanelProperty()->customizationOptions;
    ASSERT_GE(options.size(), 2U);
    int shownTiles = 0;
    for (const auto& tile : panel.Tiles())
        shownTiles += tile.Get() != nullptr && tile.Get()->gameObject().activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(shownTiles, static_cast<int>(options.size()));
    EXPECT_TRUE(panel.Tiles()[0].Get()->IsSelected()) << "the first option is previewed at once";
    EXPECT_FALSE(options[1].sprite.parts.empty()) << "each tile draws the item in its option";
    EXPECT_NE(options[0].sprite.parts[0].colour, options[1].sprite.parts[0].colour);
    EXPECT_EQ(PlacedOption(slot), "(none)") << "nothing is placed before the player says so";

    const std::string chosen = options[1].name;
    ObjectContainerUI& second = *panel.Tiles()[1].Get();
    Click(SelectButtonOf(second));
    EXPECT_TRUE(second.IsSelected());
    EXPECT_FALSE(panel.Tiles()[0].Get()->IsSelected());
    Frames(10);
    EXPECT_TRUE(run.platform.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "plovets-object-selection.png").string()));

    HomeScreen* home = nullptr;
    Click(*panel.placeButton.Get());
    ASSERT_TRUE(run.RunUntil([] { return !Open(Names::ObjectSelectionPanel); }, 60));
    EXPECT_EQ(PlacedOption(slot), chosen);
    // Once the item has entered, the home screen comes back and shows the section moving on.
    ASSERT_TRUE(run.RunUntil(
        [&home] {
            home = engine::Object::FindObjectOfType<HomeScreen>();
            return Open(Names::HomeScreen) && home != nullptr && home->buildAnimationRoot.Get() &&
                   home->buildAnimationRoot.Get()->activeInHierarchy();
        },
        120));
    EXPECT_FALSE(RunningUiMain().GetMetaView()->IsBusy());
    EXPECT_EQ(GameSystems::Meta()->TaskSystem->GetTasksData().completed, 1);

    // Kept across a restart.
    run.Quit();
    StartInTheBookstore();
    EXPECT_EQ(PlacedOption(slot), chosen);
}

TEST_F(ObjectSelectionGameTest, AnOptionSoldForAVideoAsksForItAndAnUnwatchedVideoPlacesNothing) {
    // The counter's painted look is sold for a rewarded video.
    const auto layoutFile = run.settings.Path() / "BookstoreLayout.json";
    auto layout = engine::JsonSettingsReader::ParseFile(layoutFile);
    for (auto& item : layout["items"]) {
        if (item["id"] == "counter")
            item["options"][2]["unlock"] = {{"UnlockType", "RewardedVideo"}};
    }
    std::ofstream(layoutFile) << layout.dump(2);
    StartInTheBookstore();
    const std::string slot = BuyFirstTask();
    ASSERT_EQ(slot, "Section_1/counter");
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ObjectSelectionPanel); }, 120));
    Frames(5);
    ObjectSelectionPanel& panel = *Panel();
    ObjectContainerUI& painted = *panel.Tiles()[2].Get();
    EXPECT_TRUE(painted.watchRVButton.Get()->activeInHierarchy()) << "the tile shows the video";
    Click(SelectButtonOf(painted));
    EXPECT_FALSE(panel.placeButton.Get()->activeInHierarchy());
    ASSERT_TRUE(panel.watchRv.Get()->activeInHierarchy());

    // The desktop's videos are never watched to the end: the purchase fails, nothing is placed
    // and the panel takes presses again.
    Click(*panel.watchRv.Get());
    ASSERT_TRUE(run.RunUntil([&panel] { return !panel.IsPurchaseInProgress(); }, 600));
    EXPECT_TRUE(Open(Names::ObjectSelectionPanel));
    EXPECT_EQ(PlacedOption(slot), "(none)");
    Click(SelectButtonOf(*panel.Tiles()[0].Get()));
    ASSERT_TRUE(panel.placeButton.Get()->activeInHierarchy());
    Click(*panel.placeButton.Get());
    ASSERT_TRUE(run.RunUntil([] { return !RunningUiMain().GetMetaView()->IsBusy(); }, 120));
    EXPECT_EQ(PlacedOption(slot), "oak");
}

TEST_F(ObjectSelectionGameTest, ClosingThePanelGivesThePlacementUpAndCostsNothing) {
    StartInTheBookstore();
    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    const auto task = GameSystems::Meta()->TaskSystem->GetAllAvailableTasks()->front();
    const std::string currency = task->RequiredCurrency().currencyId;
    const std::string slot = BuyFirstTask();
    const int balance = wallet.GetCurrencyBalance(currency);
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ObjectSelectionPanel); }, 120));
    Frames(5);
    EXPECT_FALSE(Open(Names::TopIndicatorsPanel)) << "the panel has the whole screen";
    Click(*Panel()->closeButton.Get());
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::HomeScreen); }, 60));
    Frames(5);
    EXPECT_FALSE(Open(Names::ObjectSelectionPanel));
    EXPECT_TRUE(Open(Names::TopIndicatorsPanel));
    EXPECT_EQ(PlacedOption(slot), "(none)");
    EXPECT_EQ(wallet.GetCurrencyBalance(currency), balance);
    EXPECT_FALSE(task->IsComplete);
    auto* home = engine::Object::FindObjectOfType<HomeScreen>();
    EXPECT_FALSE(home->buildAnimationRoot.Get()->activeInHierarchy()) << "nothing was built";
    EXPECT_FALSE(RunningUiMain().GetMetaView()->IsBusy());
}

TEST_F(ObjectSelectionGameTest, APanelThatCannotOpenGivesTheChoiceUpAndHandsTheScreenBack) {
    // A UI without the panel: its open fails.
    const auto uiFile = run.settings.Path() / "UiSettings.json";
    auto ui = engine::JsonSettingsReader::ParseFile(uiFile);
    auto& elements = ui["Elements"];
    elements.erase(std::remove_if(elements.begin(), elements.end(),
                                  [](const auto& e) { return e["Name"] == "ObjectSelectionPanel"; }),
                   elements.end());
    std::ofstream(uiFile) << ui.dump(2);
    StartInTheBookstore();

    const std::string slot = BuyFirstTask();
    EXPECT_FALSE(RunningUiMain().GetMetaView()->IsBusy()) << "a failed open frees the view at once";
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::HomeScreen); }, 60))
        << "the home screen comes back";
    Frames(30);
    EXPECT_EQ(PlacedOption(slot), "(none)");
    EXPECT_EQ(GameSystems::Meta()->TaskSystem->GetTasksData().completed, 0);

    // The screen answers the player again: Play starts the next level.
    auto* home = engine::Object::FindObjectOfType<HomeScreen>();
    ASSERT_NE(home, nullptr);
    auto* play = home->transform().Find("PlayButton");
    ASSERT_NE(play, nullptr);
    Click(play->gameObject());
    ASSERT_TRUE(run.RunUntil([] { return GameSystems::Flux()->GameFlow() == State::CoreLoaded; },
                             600));
}

TEST_F(ObjectSelectionGameTest, TheSectionsCompletionWaitsUntilItsLastItemHasSettled) {
    StartInTheBookstore();
    auto& meta = *GameSystems::Meta();
    // Every task of the first section but one, through the game flow's commands.
    for (;;) {
        const auto data = meta.TaskSystem->GetTasksData();
        if (data.completed + 1 >= data.total)
            break;
        (void)BuyFirstTask();
        ASSERT_TRUE(run.RunUntil([] { return Open(Names::ObjectSelectionPanel); }, 120));
        Frames(5);
        Click(*Panel()->placeButton.Get());
        ASSERT_TRUE(run.RunUntil([] { return !RunningUiMain().GetMetaView()->IsBusy(); }, 120));
    }
    ASSERT_EQ(meta.Bookstore->Current()->name, "Section_1");
    const auto rewards = meta.Bookstore->Current()->Rewards.currencyRewards;
    ASSERT_FALSE(rewards.empty());
    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    std::vector<int> before;
    for (const auto& reward : rewards)
        before.push_back(wallet.GetCurrencyBalance(reward.currency.currencyId));

    (void)BuyFirstTask();
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::ObjectSelectionPanel); }, 120));
    Frames(5);
    Click(*Panel()->placeButton.Get());
    // The completion was asked while the item still enters: it waits its turn.
    EXPECT_TRUE(meta.Bookstore->IsSectionCompleted("Section_1"));
    EXPECT_EQ(RunningUiMain().GetMetaView()->QueuedDisplays(), 1U);
    EXPECT_FALSE(Open(Names::SectionCompletePanel)) << "not over the entering item";
    EXPECT_EQ(meta.Bookstore->Current()->name, "Section_1") << "the next section waits";

    // Once the item has settled the section-complete panel shows the rewards, already paid;
    // the next section opens only when the player collects them.
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::SectionCompletePanel); }, 120));
    EXPECT_EQ(RunningUiMain().GetMetaView()->QueuedDisplays(), 0U);
    EXPECT_TRUE(RunningUiMain().GetMetaView()->IsBusy()) << "the view waits for the panel";
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(wallet.GetCurrencyBalance(rewards[i].currency.currencyId),
                  before[i] + std::max(rewards[i].amount, 0))
            << rewards[i].currency.currencyId;
    }
    Frames(30);
    EXPECT_EQ(meta.Bookstore->Current()->name, "Section_1") << "the panel waits for the player";
    auto* panel = engine::Object::FindObjectOfType<SectionCompletePanel>();
    ASSERT_NE(panel, nullptr);
    auto* collect = panel->transform().Find("Card/CollectButton");
    ASSERT_NE(collect, nullptr);
    Click(collect->gameObject());
    EXPECT_FALSE(Open(Names::SectionCompletePanel));
    ASSERT_TRUE(run.RunUntil([&meta] { return meta.Bookstore->Current()->name == "Section_2"; },
                             120));
    EXPECT_EQ(RunningUiMain().GetMetaView()->QueuedDisplays(), 0U);
    EXPECT_FALSE(RunningUiMain().GetMetaView()->IsBusy());
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::HomeScreen); }, 60));
}

}  // namespace
