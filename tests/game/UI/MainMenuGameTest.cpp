// The main menu in the running game, headless, from the first scene and with real pointer
// events: the navigation bar comes with the bookstore and goes with a level, its tabs switch
// panels; a task is bought from the tasks panel (refused without hammers, with the reason
// shown); a completed section's panel shows its rewards and, closed, flies them burst after
// burst into the top bar, whose totals end exactly on the wallet's; a section-complete panel
// that cannot open lets the bookstore go on to the next section.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "commons/monetization/Ads/AdEvents.h"
#include "engine/core/Object.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Metagame/Blueprint/BlueprintUiMain.h"
#include "game/Metagame/Bookstore/BookstoreSystem.h"
#include "game/Metagame/MetaFeature.h"
#include "game/Metagame/Tasks/TaskSystem.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/UI/Elements/SectionComplete/SectionCompletePanel.h"
#include "game/UI/Elements/Settings/SettingsPanel.h"
#include "game/UI/Elements/Tasks/TasksPanel.h"
#include "game/UI/Elements/TopIndicators/TopIndicatorsPanel.h"
#include "game/UI/Feedback/PoolableUIDisplayPanel.h"
#include "game/UI/Navigation/NavigationBar.h"
#include "game/UI/PlovetsUiInitializer.h"
#include "game/UI/Screens/HomeScreen.h"
#include "game/UI/Screens/LevelScreen.h"
#include "game/UI/UIElementNames.h"
#include "game/UI/UiMain.h"
#include "tests/game/support/GameRun.h"
#include "tests/game/support/UiClick.h"
#include "tests/game/support/UiQuery.h"

namespace {

using korvel::Plovets::Init::GameSystems;
using korvel::Plovets::UI::Navigation::NavigationPanelType;
namespace Names = korvel::Plovets::UI::UIElementNames;
namespace Blueprint = korvel::Commons::MetaGame::Blueprint;
using game_test::InTheBookstore;
using game_test::LevelStarted;
using game_test::Open;
using game_test::Part;
using game_test::RunningUiMain;
using game_test::RunningUiRoot;
using game_test::RunningWallet;
using game_test::ShownAmount;

// Stands in for the meta view where only the section completion matters: the bar gives the
// screen to the section-complete panel and takes it back when the panel is closed.
class SectionCompletionDisplay final : public Blueprint::IBlueprintUiController {
public:
    explicit SectionCompletionDisplay(korvel::Plovets::UI::UiMain& ui) : ui_(ui) {}
    void PrepareCustomizationOptionsFor(Blueprint::IItemSlotController&, std::function<void(int)>,
                                        Blueprint::ItemCustomizationMode) override {}
    void DisplayCustomizationOptions(bool) override {}
    void CloseCustomizationOptions() override {}
    void SetupScene() override {}
    void HandlePostPluginExecution() override {}
    void EnableSceneUi() override {}
    void RegisterItemController(Blueprint::IItemSlotController&) override {}
    void RevertToNormalUi() override {}
    void SetUiDelegationTo(Blueprint::IBlueprintUiController*) override {}
    void DisplayStageCompletion(std::function<void()> onDone) override {
        ++displays;
        ui_.GetNavigationView()->SectionCompletePanelOpened();
        ui_.GetSectionCompletePanelView()->OpenSectionCompletePanel(
            [this, onDone = std::move(onDone)] {
                ui_.GetNavigationView()->SectionCompletePanelClosed();
                if (onDone)
                    onDone();
            });
    }
    void ForceFocusAt(engine::Vector3, Blueprint::CameraFocusType) override {}
    void ReleaseFocus() override {}
    void HideNormalUi() override {}

    int displays = 0;

private:
    korvel::Plovets::UI::UiMain& ui_;
};

class MainMenuGameTest : public ::testing::Test {
protected:
    ~MainMenuGameTest() override {
        if (auto* layer = PluginUi())
            layer->SetUiDelegationTo(nullptr);
    }
    static korvel::Plovets::Metagame::Blueprint::BlueprintUiMain* PluginUi() {
        auto* meta = GameSystems::Meta();
        if (meta == nullptr || !meta->MetaSystem)
            return nullptr;
        return dynamic_cast<korvel::Plovets::Metagame::Blueprint::BlueprintUiMain*>(
            meta->MetaSystem->LoadedPluginUi().get());
    }
    void Click(engine::GameObject& part) { run.Click(part); }
    void Frames(int count) { run.Frames(count); }
    void Screenshot(const std::string& name) { EXPECT_TRUE(run.Screenshot("main-menu-" + name)); }
    // The shipped bookstore start (the test runs otherwise move it out of the way).
    void StartInTheBookstore() {
        ASSERT_TRUE(run.LaunchInTheBookstore(
            5, [] { return InTheBookstore() && Open(Names::HomeScreen); }));
        Frames(10);
    }
    static void SetBalance(const std::string& currency, int amount) {
        auto& wallet = RunningWallet();
        (void)wallet.RemoveCurrency(currency, wallet.GetCurrencyBalance(currency), true);
        (void)wallet.AddCurrency(currency, amount, true);
    }
    // Buys the first shown task through the tasks panel's rows, then places its item as the
    // object-selection panel's place button does.
    void BuyAndPlaceTheFirstTask() {
        Click(Part<korvel::Plovets::UI::Screens::HomeScreen>("TasksButton"));
        ASSERT_TRUE(Open(Names::TasksPanel));
        Click(Part<korvel::Plovets::UI::Elements::Tasks::TasksPanel>("Card/Content/TaskRow0/CompleteButton"));
        ASSERT_NE(GameSystems::Meta()->TaskSystem->PendingTask(), nullptr);
        GameSystems::Flux()->OnPlaceMetaObjectCommand();
        Frames(30);
    }

    game_test::GameRun run;
};

TEST_F(MainMenuGameTest, TheBarComesWithTheBookstoreGoesWithALevelAndItsTabsSwitchPanels) {
    run.Launch(3);
    ASSERT_TRUE(run.RunUntil([] { return game_test::LaunchScreenClosed(); }));
    ASSERT_TRUE(run.RunUntil([] { return LevelStarted(); }));
    Frames(5);
    auto& navigation = *RunningUiMain().GetNavigationView();
    EXPECT_FALSE(Open(Names::NavigationBarPanelName)) << "no bar over a level";
    EXPECT_EQ(navigation.ActivePanel(), NavigationPanelType::None);

    // A banner shown before the bar first opens lifts it when it does.
    korvel::Commons::Monetization::Ads::AdEvents::TriggerBannerShown();
    Click(Part<korvel::Plovets::UI::Screens::LevelScreen>("ReturnHomeButton"));
    ASSERT_TRUE(run.RunUntil([] { return InTheBookstore() && Open(Names::HomeScreen); }, 600));
    Frames(30);
    EXPECT_TRUE(Open(Names::NavigationBarPanelName));
    auto& barRect = engine::UiFactory::RectOf(
        engine::Object::FindObjectOfType<korvel::Plovets::UI::Navigation::NavigationBar>()
            ->gameObject());
    EXPECT_EQ(barRect.offsetMin().y, 328.0f);
    korvel::Commons::Monetization::Ads::AdEvents::TriggerBannerHidden();
    EXPECT_EQ(barRect.offsetMin().y, 0.0f);
    EXPECT_EQ(navigation.ActivePanel(), NavigationPanelType::Home);
    auto& bar = *engine::Object::FindObjectOfType<korvel::Plovets::UI::Navigation::NavigationBar>();
    EXPECT_TRUE(bar.homeButton->IsSelected());
    Screenshot("home-with-bar");

    // Each tab's button opens its panel and closes the one before; the shop's place is empty.
    const struct {
        const char* button;
        NavigationPanelType panel;
        const char* opened;  // null: nothing opens
    } tabs[] = {
        {"Bar/Buttons/SettingsButton", NavigationPanelType::Settings, Names::SettingsPanel},
        {"Bar/Buttons/EventsButton", NavigationPanelType::Events, Names::EventsPanel},
        {"Bar/Buttons/BookQuestsButton", NavigationPanelType::BookQuests, Names::BookQuestsPanel},
        {"Bar/Buttons/ShopButton", NavigationPanelType::Shop, nullptr},
        {"Bar/Buttons/HomeButton", NavigationPanelType::Home, Names::HomeScreen},
    };
    const char* tabPanels[] = {Names::SettingsPanel, Names::EventsPanel, Names::BookQuestsPanel,
                               Names::HomeScreen};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.button);
        if (Open(Names::SettingsPanel)) {
            // The settings popup's overlay takes presses: its close button goes back home first.
            Click(Part<korvel::Plovets::UI::Elements::Settings::SettingsPanel>("Card/CloseButton"));
            EXPECT_EQ(navigation.ActivePanel(), NavigationPanelType::Home);
            EXPECT_TRUE(Open(Names::HomeScreen));
        }
        Click(Part<korvel::Plovets::UI::Navigation::NavigationBar>(tab.button));
        Frames(2);
        EXPECT_EQ(navigation.ActivePanel(), tab.panel);
        for (const char* id : tabPanels)
            EXPECT_EQ(Open(id), tab.opened != nullptr && std::string(id) == tab.opened) << id;
        // The bookstore's side bars stand beside the home tab only.
        EXPECT_EQ(Open(Names::RightSideMenuPanel), tab.panel == NavigationPanelType::Home);
        int selected = 0;
        for (auto* button : bar.Buttons()) {
            if (button->IsSelected()) {
                ++selected;
                EXPECT_EQ(button->panel, tab.panel);
            }
        }
        EXPECT_EQ(selected, 1);
    }

    // Pressing the active tab again changes nothing.
    Click(Part<korvel::Plovets::UI::Navigation::NavigationBar>("Bar/Buttons/HomeButton"));
    EXPECT_EQ(navigation.PreviousPanel(), NavigationPanelType::Shop);
    EXPECT_TRUE(Open(Names::HomeScreen));

    // Back to the bookstore while the object-selection panel has the screen: the bar stays
    // away and the top bar makes room for the panel.
    ASSERT_TRUE(RunningUiRoot().Open(Names::ObjectSelectionPanel).IsSuccess());
    navigation.ReturnedToMeta();
    EXPECT_FALSE(Open(Names::NavigationBarPanelName));
    EXPECT_FALSE(Open(Names::HomeScreen));
    EXPECT_FALSE(Open(Names::TopIndicatorsPanel));
    EXPECT_EQ(navigation.ActivePanel(), NavigationPanelType::None);
    ASSERT_TRUE(RunningUiRoot().Close(Names::ObjectSelectionPanel).IsSuccess());
    Frames(2);
    navigation.ObjectSelectionPanelClosed(false);
    EXPECT_TRUE(Open(Names::NavigationBarPanelName));
    EXPECT_TRUE(Open(Names::HomeScreen));
    EXPECT_TRUE(Open(Names::TopIndicatorsPanel));

    // Play: the bar and the tab go with the level.
    Click(Part<korvel::Plovets::UI::Screens::HomeScreen>("PlayButton"));
    ASSERT_TRUE(run.RunUntil([] { return LevelStarted(); }, 600));
    Frames(5);
    EXPECT_FALSE(Open(Names::NavigationBarPanelName));
    EXPECT_FALSE(Open(Names::HomeScreen));
    EXPECT_EQ(navigation.ActivePanel(), NavigationPanelType::None);
}

TEST_F(MainMenuGameTest, ATaskIsBoughtFromTheTasksPanelOnlyWithItsHammers) {
    StartInTheBookstore();
    auto& tasks = *GameSystems::Meta()->TaskSystem;
    SetBalance("hammer", 0);
    Frames(2);

    Click(Part<korvel::Plovets::UI::Screens::HomeScreen>("TasksButton"));
    ASSERT_TRUE(Open(Names::TasksPanel));
    auto& panel = *engine::Object::FindObjectOfType<korvel::Plovets::UI::Elements::Tasks::TasksPanel>();
    EXPECT_EQ(panel.sectionNameText->text(), "The Front Room");
    EXPECT_EQ(panel.progressText->text(), "0/5");
    ASSERT_EQ(panel.TaskIndicators().size(), 2U) << "three available, two shown";
    auto& first = *panel.TaskIndicators()[0].Get();
    EXPECT_EQ(first.taskNameText->text(), "Build the sales counter");
    EXPECT_EQ(first.costTexts[0]->text(), "1");
    EXPECT_FALSE(first.completeButton->activeSelf());
    EXPECT_TRUE(first.missingCurrencyCompleteButton->activeSelf());

    // Without the hammers the panel says why and stays.
    Click(*first.missingCurrencyCompleteButton.Get());
    EXPECT_TRUE(Open(Names::TasksPanel));
    EXPECT_EQ(tasks.PendingTask(), nullptr);
    ASSERT_TRUE(panel.notificationMsgTxt->gameObject().activeSelf());
    EXPECT_EQ(panel.notificationMsgTxt->text(), "Play levels to earn hammers");
    Frames(30);
    Screenshot("tasks-panel-refused");

    // Affordability is read when the panel opens: closed (by the overlay) and opened again with
    // the hammers, the row can be bought.
    Click(Part<korvel::Plovets::UI::Elements::Tasks::TasksPanel>("Card/CloseButton"));
    EXPECT_FALSE(Open(Names::TasksPanel));
    SetBalance("hammer", 3);
    Click(Part<korvel::Plovets::UI::Screens::HomeScreen>("TasksButton"));
    ASSERT_TRUE(Open(Names::TasksPanel));
    EXPECT_TRUE(first.completeButton->activeSelf());
    EXPECT_FALSE(panel.notificationMsgTxt->gameObject().activeSelf());
    Frames(20);
    Screenshot("tasks-panel");
    Click(*first.completeButton.Get());
    EXPECT_FALSE(Open(Names::TasksPanel)) << "a bought task closes the panel";
    ASSERT_NE(tasks.PendingTask(), nullptr);
    EXPECT_EQ(tasks.PendingTask()->ID(), "Section_1_Task_1");
    EXPECT_EQ(RunningWallet().GetCurrencyBalance("hammer"), 3) << "hammers are taken on placing";
    // The bought item takes the screen while its look is chosen and it is built: the home
    // tab and the bar step aside and come back when the build ends.
    EXPECT_FALSE(Open(Names::HomeScreen));
    EXPECT_FALSE(Open(Names::NavigationBarPanelName));
    GameSystems::Flux()->OnPlaceMetaObjectCommand();
    Frames(10);
    EXPECT_EQ(RunningWallet().GetCurrencyBalance("hammer"), 2);
    EXPECT_TRUE(tasks.PendingTask() == nullptr);
    ASSERT_TRUE(run.RunUntil([] { return Open(Names::HomeScreen); }, 600));
    EXPECT_TRUE(Open(Names::NavigationBarPanelName));

    // With the first task done, the third available one takes its row.
    Click(Part<korvel::Plovets::UI::Screens::HomeScreen>("TasksButton"));
    ASSERT_TRUE(Open(Names::TasksPanel));
    EXPECT_EQ(panel.progressText->text(), "1/5");
    ASSERT_EQ(panel.TaskIndicators().size(), 2U);
    EXPECT_EQ(panel.TaskIndicators()[0]->taskNameText->text(), "Set up the old till");
    EXPECT_EQ(panel.TaskIndicators()[1]->taskNameText->text(), "Put up the bestseller shelf");
}

TEST_F(MainMenuGameTest, ACompletedSectionShowsItsRewardsAndFliesThemBurstAfterBurst) {
    // The first section pays coins, hammers and a quarter of an hour of infinite lives.
    const auto sectionsFile = run.settings.Path() / "BookstoreSections.json";
    auto sections = engine::JsonSettingsReader::ParseFile(sectionsFile);
    sections["sections"][0]["rewards"] = {
        {"currencies", {{{"currency", "coin"}, {"amount", 100}},
                        {{"currency", "goldenhammer"}, {"amount", 0}},
                        {{"currency", "hammer"}, {"amount", 2}}}},
        {"infiniteLivesSeconds", 900}};
    std::ofstream(sectionsFile) << sections.dump(1);
    StartInTheBookstore();
    SectionCompletionDisplay display(RunningUiMain());
    PluginUi()->SetUiDelegationTo(&display);
    auto& meta = *GameSystems::Meta();
    SetBalance("hammer", 20);
    for (int task = 0; task < 4; ++task)
        BuyAndPlaceTheFirstTask();
    ASSERT_EQ(display.displays, 0);
    const int coinsBefore = RunningWallet().GetCurrencyBalance("coin");
    BuyAndPlaceTheFirstTask();
    ASSERT_EQ(display.displays, 1);
    ASSERT_TRUE(Open(Names::SectionCompletePanel));
    EXPECT_FALSE(Open(Names::NavigationBarPanelName)) << "the panel has the screen";
    EXPECT_EQ(meta.Bookstore->Current()->name, "Section_1") << "the next waits for the panel";

    // Paid at once, held back on the top bar while the panel shows them.
    const int coins = RunningWallet().GetCurrencyBalance("coin");
    const int hammers = RunningWallet().GetCurrencyBalance("hammer");
    EXPECT_EQ(coins, coinsBefore + 100);
    auto& top = RunningUiMain().GetLevelHud()->TopIndicators();
    EXPECT_EQ(top.MissingCurrency("coin"), 100.0f);
    EXPECT_EQ(top.MissingCurrency("hammer"), 2.0f);
    auto& panel = *engine::Object::FindObjectOfType<
        korvel::Plovets::UI::Elements::SectionComplete::SectionCompletePanel>();
    EXPECT_EQ(panel.titleText->text(), "Welcome, reader!");
    std::vector<std::string> shown;
    for (const auto& slot : panel.RewardContainers()) {
        if (slot && slot->gameObject().activeSelf())
            shown.push_back(slot->amountText->text());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "2", "15:00"})) << "no slot for 0";
    Frames(20);
    Screenshot("section-complete");

    Click(Part<korvel::Plovets::UI::Elements::SectionComplete::SectionCompletePanel>(
        "Card/CollectButton"));
    EXPECT_FALSE(Open(Names::SectionCompletePanel));
    EXPECT_EQ(meta.Bookstore->Current()->name, "Section_2") << "the next section opens";
    EXPECT_TRUE(Open(Names::NavigationBarPanelName)) << "home is back";
    EXPECT_TRUE(Open(Names::HomeScreen));

    auto* flying = engine::Object::FindObjectOfType<korvel::Plovets::UI::Feedback::PoolableUIDisplayPanel>();
    ASSERT_NE(flying, nullptr);
    auto* controller = flying->SectionRewardsController();
    ASSERT_NE(controller, nullptr);
    const auto bursts = controller->SpawnerList();
    ASSERT_EQ(bursts.size(), 3U);
    using korvel::Plovets::UI::Feedback::PoolableUIType;
    EXPECT_EQ(bursts[0]->Parameters().type, PoolableUIType::Coin);
    EXPECT_EQ(bursts[1]->Parameters().type, PoolableUIType::Hammer);
    EXPECT_EQ(bursts[2]->Parameters().type, PoolableUIType::InfiniteLife);
    EXPECT_EQ(bursts[2]->Parameters().totalAmount, 1);
    // One burst after another: the first spawns before the second has begun.
    EXPECT_GT(bursts[0]->SpawnAmount(), 0);
    EXPECT_EQ(bursts[1]->SpawnAmount(), 0);
    EXPECT_EQ(bursts[2]->SpawnAmount(), 0);
    ASSERT_TRUE(run.RunUntil([&] { return bursts[1]->SpawnAmount() > 0; }, 60));
    EXPECT_EQ(bursts[2]->SpawnAmount(), 0);
    ASSERT_TRUE(run.RunUntil([&] { return bursts[2]->SpawnAmount() > 0; }, 60));
    EXPECT_NE(bursts[0]->Parameters().spawnPos, bursts[1]->Parameters().spawnPos)
        << "each burst starts at its own slot";

    // Every icon lands: the counters end on the wallet's totals exactly.
    ASSERT_TRUE(run.RunUntil([&] { return controller->SpawnerList().empty(); }, 600));
    Frames(5);
    EXPECT_EQ(top.MissingCurrency("coin"), 0.0f);
    EXPECT_EQ(top.MissingCurrency("hammer"), 0.0f);
    EXPECT_EQ(ShownAmount("coin"), std::to_string(coins));
    EXPECT_EQ(ShownAmount("hammer"), std::to_string(hammers));
}

TEST_F(MainMenuGameTest, ASectionCompletePanelThatCannotOpenLetsTheBookstoreGoOn) {
    // A UI without the section-complete panel's element: every open of it fails.
    const auto uiFile = run.settings.Path() / "UiSettings.json";
    auto ui = engine::JsonSettingsReader::ParseFile(uiFile);
    auto& elements = ui["Elements"];
    for (auto it = elements.begin(); it != elements.end(); ++it) {
        if ((*it)["Name"] == "SectionCompletePanel") {
            elements.erase(it);
            break;
        }
    }
    std::ofstream(uiFile) << ui.dump(1);
    StartInTheBookstore();
    SectionCompletionDisplay display(RunningUiMain());
    PluginUi()->SetUiDelegationTo(&display);
    SetBalance("hammer", 20);
    const int coinsBefore = RunningWallet().GetCurrencyBalance("coin");
    for (int task = 0; task < 5; ++task)
        BuyAndPlaceTheFirstTask();
    EXPECT_EQ(display.displays, 1);
    EXPECT_FALSE(Open(Names::SectionCompletePanel));
    auto& meta = *GameSystems::Meta();
    EXPECT_EQ(meta.Bookstore->Current()->name, "Section_2") << "not left waiting for the panel";
    EXPECT_TRUE(Open(Names::NavigationBarPanelName));
    EXPECT_TRUE(Open(Names::HomeScreen));
    EXPECT_EQ(RunningWallet().GetCurrencyBalance("coin"), coinsBefore + 100);
    EXPECT_EQ(RunningUiMain().GetLevelHud()->TopIndicators().MissingCurrency("coin"), 0.0f)
        << "nothing held back for icons that never fly";
}

}  // namespace
