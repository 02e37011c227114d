// The game's start from its first scene: the order of every feature call in
// the three waves and the frame loop, when each wave runs, the main scene
// already loaded, a second initializer, the log buffer, the saves on pause
// and quit, and where the game starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "commons/Persistence/CommonData.h"
#include "commons/support/StubSupportParameters.h"
#include "commons/support/SupportSystemParameters.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"
#include "game/Metagame/Blueprint/BookstoreLayoutLoader.h"
#include "game/Gameflow/GameflowFeature.h"
#include "game/Monetization/MonetizationFeature.h"
#include "game/Init/GameSystemArgs.h"
#include "game/Init/GameSystems.h"
#include "game/Init/StartupRecording.h"
#include "commons/metagame/blueprint/Blueprint.h"
#include "commons/metagame/blueprint/BlueprintPersistentData.h"
#include "game/Metagame/MetaFeature.h"
#include "game/UI/Elements/SectionComplete/SectionCompletePanel.h"
#include "tests/game/support/UiClick.h"

namespace korvel::Plovets::Init::testing {
namespace {

// Runs the whole game from its first scene on an engine that the tests step frame by frame, and
// checks what the start does and when. A test loads a setup, may change it, registers the scenes,
// loads the first one and steps; GameSystems then leads to the running features. The order
// matters: setup and saved level index must be in place before the first scene starts. Feature
// calls land in the recording's journal, while saved values are checked by opening a second store
// on the same folder.
class GameStartupTest : public StartupFixture {
protected:
    // Registers the game's scenes and builds the first scene (its objects
    // wake here); frames are stepped by the test.
    void BuildBootScene() {
        // Kept in the fixture because later checks compare the running game with the setup it was
        // built from, such as the main scene's name and the reward parameters.
        setup_ = LoadSetup();
        GameScenes::Register(setup_);
        engine_->LoadFirstScene(GameScenes::BootScene);
    }
    // Enough frames for the main scene's wait and its load.
    void StepThroughStartUp() { Step(60); }

    GameScenes::Setup setup_;
};

TEST_F(GameStartupTest, FeaturesAreCalledInTheirFixedOrders) {
    BuildBootScene();
    StepThroughStartUp();
    const Journal waves = {
        // created, then initialised with core before meta
        "Infra.Create", "Moneta.Create", "Meta.Create", "Core.Create", "Flux.Create",
        "Infra.Initialize", "Moneta.Initialize", "Core.Initialize", "Meta.Initialize",
        "Flux.Initialize",
        // the UI scene is ready
        "Core.UiInitialization", "Meta.UiInitialization", "Flux.UiInitialization",
        // every essential service is ready
        "Infra.SupportInitialization", "Moneta.SupportInitialization", "Core.SupportInitialization",
        "Meta.SupportInitialization", "Flux.StartGame"};
    // Comparing the whole list also catches a call that is repeated or one too many, which a
    // search for single entries would miss.
    EXPECT_EQ(recording_.journal, waves);

    auto* root = GameSystems::Instance();
    ASSERT_NE(root, nullptr);
    // The journal keeps growing, so its length now marks where the next part begins; Since(mark)
    // gives the entries added after that point.
    std::size_t mark = recording_.journal.size();
    // Switched on for a single frame, as the frame calls of the sixty frames before would bury the
    // start-up entries.
    recording_.recordFrames = true;
    Step(1);
    recording_.recordFrames = false;
    // Four features are called per frame and Meta is not among them. The test of the services wave
    // multiplies by this four.
    EXPECT_EQ(recording_.Since(mark), (Journal{"Infra.UpdateFrame", "Moneta.UpdateFrame",
                                               "Core.UpdateFrame", "Flux.UpdateFrame"}));

    mark = recording_.journal.size();
    root->OnApplicationPause(true);
    root->OnApplicationPause(false);
    root->OnApplicationQuit();
    // Core comes before Infra in all three cases; the order is not turned round on resume. The
    // other features get no entry for pause or quit.
    EXPECT_EQ(recording_.Since(mark),
              (Journal{"Core.Pause(true)", "Infra.Pause(true)", "Core.Pause(false)",
                       "Infra.Pause(false)", "Core.Quit", "Infra.Quit"}));
}

// Places the three waves in time by counting the frame calls that came before a journal entry, and
// then checks what each wave has left wired up.
TEST_F(GameStartupTest, WavesRunAtStartWhenTheUiSceneIsInAndWhenServicesAreReady) {
    BuildBootScene();
    EXPECT_TRUE(recording_.journal.empty()) << "nothing starts before the first frame's start";

    Step(1);
    // The start wave ran in the start callback, before any frame call.
    ASSERT_TRUE(recording_.Has("Flux.Initialize"));
    // Zero frame calls before the last entry of the start wave means that the whole wave fitted in
    // ahead of the first frame call.
    EXPECT_EQ(recording_.FramesBefore("Flux.Initialize"), 0);
    EXPECT_FALSE(recording_.Has("Core.UiInitialization"));
    EXPECT_GT(recording_.frameCalls, 0) << "the frame loop runs while the UI scene is awaited";

    StepThroughStartUp();
    ASSERT_TRUE(recording_.Has("Core.UiInitialization"));
    // More than zero shows that this wave waited for the scene to load and did not run in the
    // start callback.
    EXPECT_GT(recording_.FramesBefore("Core.UiInitialization"), 0);
    const auto* main =
        engine::SceneManager::GetSceneByName(setup_.sceneControllerSettings.MainSceneName);
    ASSERT_NE(main, nullptr);
    // The first level is in by now, and its scene is the active one.
    EXPECT_EQ(engine::SceneManager::GetActiveScene(),
              engine::SceneManager::GetSceneByName(Init::GameScenes::LevelScene));
    // Offline, every essential service reports at once, so the services wave
    // follows the UI wave in the same frame.
    EXPECT_EQ(recording_.FramesBefore("Flux.StartGame"),
              recording_.FramesBefore("Core.UiInitialization"));
    // With nothing saved by this test, the start is in a level and not in the bookstore.
    EXPECT_EQ(GameSystems::Flux()->GameFlow(), Gameflow::GameFlowState::CoreLoaded);
    // What each wave wired: the UI scene's camera, then the services.
    EXPECT_TRUE(GameSystems::Core()->GameplayAreaSystem->HasCamera());
    EXPECT_TRUE(GameSystems::Meta()->MetaSystem->HasCamera());
    EXPECT_GE(GameSystems::Meta()->TaskSystem->Parameters().Sections->All.size(), 4U)
        << "the task system holds the shipped bookstore sections";
    // Looked up by id in the setup handed to the game. The cast gives null for an entry of another
    // type, so a wrong entry fails the check below just like an absent one.
    const Metagame::SectionRewardSystemParameters* rewardParameters = nullptr;
    for (const auto& entry : setup_.parameters->Entries()) {
        if (entry.id == GameSystemArgs::SectionRewardSystemParameters) {
            rewardParameters =
                dynamic_cast<const Metagame::SectionRewardSystemParameters*>(entry.value.get());
        }
    }
    ASSERT_NE(rewardParameters, nullptr);
    // Compares the two holders and not the lists behind them, so an equal but separately loaded
    // copy would not pass. With two copies, a change in one would go unseen by the other.
    EXPECT_EQ(rewardParameters->Sections, GameSystems::Meta()->TaskSystem->Parameters().Sections)
        << "rewards and tasks see the same sections";
    EXPECT_NE(GameSystems::Infra()->RealtimeProvider, nullptr);
    EXPECT_TRUE(GameSystems::Infra()->LocalNotificationSystem->HasProvider());
    EXPECT_TRUE(GameSystems::Moneta()->PlaneModeFighterSystem->HasBegun());

    // A later scene load does not repeat the main-scene wave.
    engine::SceneManager::LoadSceneAsync(GameScenes::BookstoreScene,
                                         engine::LoadSceneMode::Additive);
    Step(2);
    EXPECT_EQ(
        std::count(recording_.journal.begin(), recording_.journal.end(), "Core.UiInitialization"),
        1);
}

TEST_F(GameStartupTest, ServicesWaveWaitsForTheLastEssentialService) {
    // Done by hand and not through BuildBootScene, because the extra service must be in the
    // parameters before the scenes are registered with them.
    setup_ = LoadSetup();
    // One more essential service that is ready one second after it starts.
    for (const auto& entry : setup_.parameters->Entries()) {
        if (entry.id == GameSystemArgs::SupportSystemParam) {
            korvel::Commons::Support::SystemEntry stub;
            stub.TypeName = "StubSupportSystem";
            stub.NameSpace = "korvel.Commons.Support";
            // Marks the service as one that the last wave has to wait for, which is the point of
            // the test.
            stub.IsEssentialToLaunch = true;
            auto wait = std::make_shared<korvel::Commons::Support::StubSupportParameters>();
            // In seconds. The frame count below takes a second as sixty steps.
            wait->WaitTime = 1.0f;
            stub.Parameters = wait;
            // The entry holds its record by shared pointer, so adding to it here changes the very
            // parameters that the setup passes on.
            std::dynamic_pointer_cast<korvel::Commons::Support::SupportSystemParameters>(
                entry.value)
                ->Record.push_back(stub);
        }
    }
    GameScenes::Register(setup_);
    engine_->LoadFirstScene(GameScenes::BootScene);

    // Long enough for the UI scene to arrive, and still too short for the added service: the next
    // two checks expect one wave done and the other outstanding.
    StepThroughStartUp();
    ASSERT_TRUE(recording_.Has("Flux.UiInitialization"));
    EXPECT_FALSE(recording_.Has("Infra.SupportInitialization"));
    Step(30);
    EXPECT_FALSE(recording_.Has("Infra.SupportInitialization"));
    Step(60);
    ASSERT_TRUE(recording_.Has("Flux.StartGame"));
    // Sixty frames of four calls make 240 frame calls between the waves. Counting from the UI wave
    // shows that the service's second did not run out while the UI scene was still loading.
    EXPECT_GE(recording_.FramesBefore("Infra.SupportInitialization") -
                  recording_.FramesBefore("Flux.UiInitialization"),
              60 * 4)
        << "a second of frames (four feature calls each) passed between the waves";
}

TEST_F(GameStartupTest, MainSceneAlreadyLoadedRunsTheUiWaveInsideStart) {
    // The setup is made directly because the first scene here is not the boot scene that
    // BuildBootScene would load.
    setup_ = LoadSetup();
    GameScenes::Register(setup_);
    const std::string mainScene = setup_.sceneControllerSettings.MainSceneName;
    // The first scene is the UI scene itself.
    engine::SceneManager::RegisterScene(mainScene, [this](engine::Scene&) {
        // The scene is cut down to a tagged camera and the initializer, so the UI scene is already
        // loaded when the initializer starts.
        engine::GameObject::Create("Main Camera").SetTag("MainCamera");
        GameScenes::CreateInitializer(setup_);
    });
    engine_->LoadFirstScene(mainScene);

    Step(1);
    ASSERT_TRUE(recording_.Has("Core.UiInitialization"));
    // Zero means that no frame call came between the start and the UI wave, so both ran before the
    // frame loop began.
    EXPECT_EQ(recording_.FramesBefore("Core.UiInitialization"), 0);
    EXPECT_TRUE(recording_.Has("Flux.StartGame"));
    // Time for a countdown, had one been started, to run out and load the scene again. Without
    // these frames the count below would prove little.
    Step(60);
    // No countdown loaded the UI scene a second time.
    int mainScenes = 0;
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i) {
        mainScenes += engine::SceneManager::GetSceneAt(i)->name() == mainScene ? 1 : 0;
    }
    EXPECT_EQ(mainScenes, 1);
}

TEST_F(GameStartupTest, SecondInitializerFailsAndForwardsNothing) {
    setup_ = LoadSetup();
    GameScenes::Register(setup_);
    // Filled in by the scene's builder, which captures them by reference and runs when the scene
    // is loaded. They must not be read before that.
    GameInitializer* first = nullptr;
    GameInitializer* second = nullptr;
    engine::SceneManager::RegisterScene("TwoInitializers", [&](engine::Scene&) {
        first = &GameScenes::CreateInitializer(setup_);
        second = &GameScenes::CreateInitializer(setup_);
    });
    engine_->LoadFirstScene("TwoInitializers");
    StepThroughStartUp();

    EXPECT_TRUE(log_.Contains("Duplicate GameSystems detected. Something is wrong."));
    // The scene's first initializer is the one that gets the systems. This is asserted because the
    // next line would also hold if both pointers were null.
    ASSERT_NE(first->gameSystemsInstance(), nullptr);
    EXPECT_EQ(GameSystems::Instance(), first->gameSystemsInstance());
    EXPECT_EQ(second->gameSystemsInstance(), nullptr);
    // One creation in the journal shows that the second initializer was turned away before it
    // built any feature.
    EXPECT_EQ(std::count(recording_.journal.begin(), recording_.journal.end(), "Infra.Create"), 1);

    const std::size_t mark = recording_.journal.size();
    recording_.recordFrames = true;
    Step(1);
    // Counts from the mark on, so it covers this one frame. Two would mean that both initializers
    // pass the frame on and that the game runs at double speed.
    EXPECT_EQ(std::count(recording_.journal.begin() + static_cast<std::ptrdiff_t>(mark),
                         recording_.journal.end(), "Infra.UpdateFrame"),
              1);
}

TEST_F(GameStartupTest, EveryLogMessageAddsOneColouredLine) {
    BuildBootScene();
    Step(1);
    // Start-up may have logged lines of its own. Emptying the buffer leaves just the two messages
    // below to be counted.
    GameSystems::SystemLog().clear();
    engine::Debug::LogError("Level data is broken");
    engine::Debug::LogException(std::runtime_error("boom"));
    // The fixture's clock reads 15:07 UTC with no offset.
    const std::string log = GameSystems::SystemLog();
    // Takes the text up to and including the first line break. Without any line break, find
    // returns its largest value, adding one wraps to zero, and the comparison fails on an empty
    // string.
    EXPECT_EQ(log.substr(0, log.find('\n') + 1),
              "<color=#ff4444ff>[Error][3:07 PM]Level data is broken</color>\n");
    // Two messages and two line breaks: an exception takes one line as well, with no break inside
    // it.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
    EXPECT_NE(log.find("<color=#ffa500ff>[Exception][3:07 PM]"), std::string::npos);
}

TEST(GameInitializerLogLineTest, ColourAndNameFollowTheKind) {
    // The times sit at the edges of the twelve-hour clock: hour 0 is written 12 AM, hour 12 is 12
    // PM and hour 13 is 1 PM. Minutes are padded to two digits and hours are not, so 9 and 5 give
    // 9:05. Assert and Warning share a colour and differ in name.
    const struct {
        engine::LogType type;
        int hour;
        int minute;
        const char* line;
    } cases[] = {
        {engine::LogType::Error, 9, 5, "<color=#ff4444ff>[Error][9:05 AM]m</color>\n"},
        {engine::LogType::Assert, 0, 0, "<color=#ffff00ff>[Assert][12:00 AM]m</color>\n"},
        {engine::LogType::Warning, 12, 30, "<color=#ffff00ff>[Warning][12:30 PM]m</color>\n"},
        {engine::LogType::Log, 23, 59, "<color=#1299ffff>[Log][11:59 PM]m</color>\n"},
        {engine::LogType::Exception, 13, 1, "<color=#ffa500ff>[Exception][1:01 PM]m</color>\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameInitializer::FormatLogLine("m", c.type, c.hour, c.minute), c.line);
    }
}

TEST_F(GameStartupTest, PauseSavesAndResumeDoesNot) {
    BuildBootScene();
    StepThroughStartUp();
    auto* root = GameSystems::Instance();
    // Start-up may already have saved. With the file gone, its presence later can come only from
    // the calls below.
    std::filesystem::remove(SaveFile());

    root->OnApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    root->OnApplicationPause(true);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));

    // A pause in a frame that has already written still writes what changed
    // since: the app may never see another frame.
    store_->Save();
    store_->SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 7);
    root->OnApplicationPause(true);
    // A second store on the same folder reads what is on disk, not what store_ holds in memory.
    // The default of 0 would show up if the value had not been written.
    EXPECT_EQ(korvel::Commons::Persistence(folder_).GetData<std::int32_t>(
                  korvel::Commons::CommonData::LevelIndex, 0),
              7);

    store_->Save();
    // A new value, so that the 7 left on disk by the pause cannot pass for a save on quit.
    store_->SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 8);
    root->OnApplicationQuit();
    EXPECT_EQ(korvel::Commons::Persistence(folder_).GetData<std::int32_t>(
                  korvel::Commons::CommonData::LevelIndex, 0),
              8);
}

// The first save takes this frame's write, and the value changes after it. The second request must
// be put off and not dropped, or the 9 would stay in memory.
TEST_F(GameStartupTest, SaveAskedForTwiceInOneFrameIsWrittenByALaterFrame) {
    BuildBootScene();
    StepThroughStartUp();
    store_->Save();
    store_->SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, 9);
    store_->Save();
    Step(2);
    EXPECT_EQ(korvel::Commons::Persistence(folder_).GetData<std::int32_t>(
                  korvel::Commons::CommonData::LevelIndex, 0),
              9);
}

TEST_F(GameStartupTest, StartsInALevelBelowTheBookstoreLevelAndInTheBookstoreFromIt) {
    const struct {
        // Added to the shipped level index to test both sides of the border. If that index were 5,
        // the cases would start at level 4, still in a level, and at level 5, in the bookstore.
        int offsetFromBookstoreLevel;
        Gameflow::GameFlowState state;
        const char* scene;
    } cases[] = {{-1, Gameflow::GameFlowState::CoreLoaded, GameScenes::LevelScene},
                 {0, Gameflow::GameFlowState::MetaLoaded, GameScenes::BookstoreScene}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        // Reset on its own line so that the old engine is gone before the new one is built. A
        // plain assignment would build the new one while the old one still lives.
        engine_.reset();
        engine_ = std::make_unique<engine::Engine>(platform_);
        // Removed before the store is opened, so that the level and progress of the case before do
        // not carry over.
        std::filesystem::remove(SaveFile());
        store_ = std::make_unique<korvel::Commons::Persistence>(folder_);
        setup_ = LoadSetup();
        // Stays at -1 if no entry has the id, which the check after the loop then reports.
        int bookstoreLevel = -1;
        for (const auto& entry : setup_.parameters->Entries()) {
            if (entry.id == GameSystemArgs::BookstoreParameters) {
                bookstoreLevel =
                    std::dynamic_pointer_cast<Metagame::BookstoreParameters>(entry.value)
                        ->BookstoreStartupLevelIndex;
            }
        }
        // It must be above zero, because the first case subtracts one and a level index below zero
        // would mean nothing.
        ASSERT_GT(bookstoreLevel, 0) << "the shipped bookstore starts after some levels";
        // Set before the first scene is loaded, since the choice between level and bookstore is
        // made during the start.
        store_->SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex,
                                      bookstoreLevel + c.offsetFromBookstoreLevel);
        GameScenes::Register(setup_);
        engine_->LoadFirstScene(GameScenes::BootScene);
        StepThroughStartUp();
        EXPECT_EQ(GameSystems::Flux()->GameFlow(), c.state);
        EXPECT_NE(engine::SceneManager::GetSceneByName(c.scene), nullptr);
        if (c.state == Gameflow::GameFlowState::MetaLoaded) {
            // The host ran the bookstore plugin and keeps its record in the store.
            const auto& host = *GameSystems::Meta()->MetaSystem;
            // The host knows its plugin through a more general type. The cast gives null if
            // another plugin was loaded, and the next line stops the test before it is used.
            const auto* plugin = dynamic_cast<const Commons::MetaGame::Blueprint::Blueprint*>(
                host.LoadedPlugin().get());
            ASSERT_NE(plugin, nullptr);
            ASSERT_NE(plugin->Registry(), nullptr) << "the plugin ran in its scene";
            // The expected number is read from the shipped layout, so adding a section there does
            // not call for a change here.
            EXPECT_EQ(plugin->Registry()->Sections().size(),
                      korvel::Plovets::Metagame::Blueprint::BookstoreLayoutLoader::ReadFile(
                          std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" /
                          "BookstoreLayout.json")
                          ->sections.size())
                << "every section of the shipped layout";
            EXPECT_NE(plugin->Ui(), nullptr);
            EXPECT_TRUE(plugin->Persistence()->HasEverLaunchedMeta());
            // The first visit opened the first section before the game flow heard of the load.
            const auto current = GameSystems::Meta()->Bookstore->Current();
            ASSERT_NE(current, nullptr);
            EXPECT_EQ(current->name, "Section_1");
            EXPECT_EQ(plugin->Persistence()->StagesUnderConstructionList(),
                      std::vector<std::string>{"Section_1"});
            EXPECT_EQ(plugin->Persistence()->ActiveItemList().size(), 1U) << "the free item";
            // The stored record must be the one the plugin works on. With a separate copy, the
            // player's progress would be missing from the next save. The null default would show
            // up if nothing had been stored under the key.
            EXPECT_EQ(store_->GetData<Commons::MetaGame::Blueprint::BlueprintPersistentData>(
                          host.Settings().PersistenceKey(), nullptr),
                      host.LoadedPluginPersistence());
        }
    }
}

TEST_F(GameStartupTest, PlayingFromTheBookstoreClosesItsSceneAndQuittingOpensItAgain) {
    setup_ = LoadSetup();
    int bookstoreLevel = -1;
    for (const auto& entry : setup_.parameters->Entries()) {
        if (entry.id == GameSystemArgs::BookstoreParameters) {
            bookstoreLevel = std::dynamic_pointer_cast<Metagame::BookstoreParameters>(entry.value)
                                 ->BookstoreStartupLevelIndex;
        }
    }
    // Exactly the border level, the lowest one at which the game starts in the bookstore.
    store_->SetData<std::int32_t>(korvel::Commons::CommonData::LevelIndex, bookstoreLevel);
    GameScenes::Register(setup_);
    engine_->LoadFirstScene(GameScenes::BootScene);
    StepThroughStartUp();
    auto* flow = GameSystems::Flux();
    ASSERT_EQ(flow->GameFlow(), Gameflow::GameFlowState::MetaLoaded);
    const auto& host = *GameSystems::Meta()->MetaSystem;
    // Kept by reference over both scene changes, so the host must hold on to the plugin while its
    // scene is closed. A plugin of another type would make the cast throw.
    const auto& plugin =
        dynamic_cast<const Commons::MetaGame::Blueprint::Blueprint&>(*host.LoadedPlugin());
    // Kept for the last check, which shows that the second visit goes on with the same record and
    // does not start a new one.
    const auto record = host.LoadedPluginPersistence();

    bool started = false;
    flow->PlayButtonCommand([&started] { started = true; });
    // Frames for closing the one scene and loading the other; the callback is checked only after
    // them.
    Step(10);
    EXPECT_TRUE(started);
    EXPECT_EQ(plugin.Registry(), nullptr) << "the plugin let go of the scene it left";
    EXPECT_EQ(engine::SceneManager::GetSceneByName(GameScenes::BookstoreScene), nullptr);
    EXPECT_EQ(flow->GameFlow(), Gameflow::GameFlowState::CoreLoaded);

    flow->QuitLevelCommand({});
    Step(10);
    EXPECT_EQ(flow->GameFlow(), Gameflow::GameFlowState::MetaLoaded);
    EXPECT_NE(engine::SceneManager::GetSceneByName(GameScenes::BookstoreScene), nullptr);
    EXPECT_NE(plugin.Registry(), nullptr) << "the same plugin serves the second visit";
    EXPECT_EQ(host.LoadedPluginPersistence(), record);
}

// The bookstore's commands in the running game: a task the wallet cannot pay
// is refused, a paid one's item is placed and its hammers taken, and after a
// restart the item and the task are still done.
TEST_F(GameStartupTest, ATaskBoughtWithHammersInTheBookstoreIsPlacedAndKeptAcrossARestart) {
    // Used before and after the restart, so both starts follow the same steps. Saving the border
    // level again keeps the second start in the bookstore too.
    auto startInTheBookstore = [this] {
        setup_ = LoadSetup();
        for (const auto& entry : setup_.parameters->Entries()) {
            if (entry.id == GameSystemArgs::BookstoreParameters) {
                store_->SetData<std::int32_t>(
                    korvel::Commons::CommonData::LevelIndex,
                    std::dynamic_pointer_cast<Metagame::BookstoreParameters>(entry.value)
                        ->BookstoreStartupLevelIndex);
            }
        }
        GameScenes::Register(setup_);
        engine_->LoadFirstScene(GameScenes::BootScene);
        StepThroughStartUp();
        // A fatal check inside a lambda leaves the lambda and not the test, so the lines after the
        // call still run.
        ASSERT_EQ(GameSystems::Flux()->GameFlow(), Gameflow::GameFlowState::MetaLoaded);
    };
    startInTheBookstore();
    auto* flow = GameSystems::Flux();
    auto& wallet = *GameSystems::Moneta()->MultipleCurrencySystem;
    auto& meta = *GameSystems::Meta();
    const auto available = meta.TaskSystem->GetAllAvailableTasks();
    ASSERT_TRUE(available.has_value());
    const auto task = available->front();
    // The whole balance of this currency is taken out next, so the first attempt is refused
    // whatever amount the shipped settings give at the start.
    const auto& currency = task->RequiredCurrency().currencyId;
    (void)wallet.RemoveCurrency(currency, wallet.GetCurrencyBalance(currency), true);

    // Gathers the answers in order, so the comparison below also shows that each attempt was
    // answered exactly once.
    std::vector<bool> answers;
    flow->OnCompleteTaskCommand(task, [&answers](bool bought) { answers.push_back(bought); });
    EXPECT_EQ(meta.TaskSystem->PendingTask(), nullptr) << "nothing pending without the price";
    (void)wallet.AddCurrency(currency, task->Cost() + 1, true);
    // The wallet now holds one more than the price, so the exact amount taken can be seen. With a
    // price of 2 it holds 3, still 3 after this yes, and 1 once the item is placed.
    flow->OnCompleteTaskCommand(task, [&answers](bool bought) { answers.push_back(bought); });
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(wallet.GetCurrencyBalance(currency), task->Cost() + 1) << "taken only on placing";
    flow->OnPlaceMetaObjectCommand();
    // Gives the placing time to finish; the price is taken and the task marked complete by the end
    // of it.
    Step(60);
    EXPECT_EQ(wallet.GetCurrencyBalance(currency), 1);
    EXPECT_TRUE(task->IsComplete);
    const auto record = meta.MetaSystem->LoadedPluginPersistence();
    const auto placed =
        dynamic_cast<Commons::MetaGame::Blueprint::IBlueprintPersistentData&>(*record)
            .ActiveItemList()
            .size();
    EXPECT_EQ(placed, 2U) << "the free item and the bought one";

    // The restart: flow, wallet and meta belong to the game that ends here and must not be used
    // below, which is why the second game gets names of its own.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(platform_);
    // A new store on the same folder, so that the second game knows only what the first one has
    // written to disk.
    store_ = std::make_unique<korvel::Commons::Persistence>(folder_);
    startInTheBookstore();
    auto& again = *GameSystems::Meta();
    auto& reloaded = dynamic_cast<Commons::MetaGame::Blueprint::IBlueprintPersistentData&>(
        *again.MetaSystem->LoadedPluginPersistence());
    EXPECT_EQ(reloaded.ActiveItemList().size(), placed);
    EXPECT_EQ(again.TaskSystem->GetTasksData().completed, 1);
    EXPECT_EQ(GameSystems::Moneta()->MultipleCurrencySystem->GetCurrencyBalance(currency), 1);
    ASSERT_NE(again.Bookstore->Current(), nullptr);
    EXPECT_EQ(again.Bookstore->Current()->name, "Section_1");

    // The rest of the section, each item let settle as a player would. The last one opens the
    // section-complete panel with the section's rewards, already paid; the next section opens,
    // with its unlock effect, only when the player presses Collect.
    int unlockEffects = 0;
    // Registered before the remaining tasks are done, so an effect that comes too early, on
    // completion instead of on Collect, would be counted and fail the check for zero.
    GameSystems::Flux()->Fx()->AddListenerTo(Gameflow::GameFx::GameFxEvents::NewSectionUnlocked,
                                             [&unlockEffects](const auto*) { ++unlockEffects; });
    auto* againFlow = GameSystems::Flux();
    auto& purse = *GameSystems::Moneta()->MultipleCurrencySystem;
    // A copy, because the current section changes once the player collects, while the amounts are
    // still needed for the last check.
    const auto rewards = again.Bookstore->Current()->Rewards.currencyRewards;
    ASSERT_FALSE(rewards.empty());
    std::vector<int> before;
    // The list is fetched anew in each round, as finishing one task can open others that depend on
    // it. The loop ends when there is no list, when it is empty, or at the break below.
    for (auto tasks = again.TaskSystem->GetAllAvailableTasks(); tasks && !tasks->empty();
         tasks = again.TaskSystem->GetAllAvailableTasks()) {
        // Taken again in each round and before the price is added, so after the loop it holds the
        // balances from just before the last item. The price goes in and out again: a balance of 1
        // with a price of 2 goes to 3 and back to 1, and what is left over is the reward.
        before.clear();
        for (const auto& reward : rewards)
            before.push_back(purse.GetCurrencyBalance(reward.currency.currencyId));
        const auto next = tasks->front();
        (void)purse.AddCurrency(next->RequiredCurrency().currencyId, next->Cost(), true);
        againFlow->OnCompleteTaskCommand(next, {});
        againFlow->OnPlaceMetaObjectCommand();
        Step(60);
        // Ends the loop in the round that completes the section, so that the balances noted at its
        // start are not overwritten by another round.
        if (again.Bookstore->IsSectionCompleted("Section_1")) {
            break;
        }
    }
    ASSERT_TRUE(again.Bookstore->IsSectionCompleted("Section_1"));
    auto* panel = engine::Object::FindObjectOfType<UI::Elements::SectionComplete::SectionCompletePanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->gameObject().activeInHierarchy()) << "the panel shows the completion";
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // An amount below zero is expected to add nothing, so such a reward must not lower the
        // balance.
        EXPECT_EQ(purse.GetCurrencyBalance(rewards[i].currency.currencyId),
                  before[i] + std::max(rewards[i].amount, 0))
            << rewards[i].currency.currencyId;
    }
    // Further frames with no press: a section that opened by itself after a delay would show up in
    // the next two checks.
    Step(30);
    ASSERT_NE(again.Bookstore->Current(), nullptr);
    EXPECT_EQ(again.Bookstore->Current()->name, "Section_1") << "the next waits for the player";
    EXPECT_EQ(unlockEffects, 0);

    auto* collect = panel->transform().Find("Card/CollectButton");
    ASSERT_NE(collect, nullptr);
    // The shipped section-complete tutorial cheers first: a press on its dialog goes on to
    // the hand on Collect, so the player presses until the panel has been collected.
    for (int press = 0; press < 4 && panel->gameObject().activeInHierarchy(); ++press) {
        // Presses where the Collect button is, though the tutorial may lie over it and take the
        // press. At most four presses are made, and the check after the loop fails if the panel is
        // still open by then.
        game_test::ClickUi(*engine_, platform_, collect->gameObject().transform());
        Step(60);
    }
    EXPECT_FALSE(panel->gameObject().activeInHierarchy());
    ASSERT_NE(again.Bookstore->Current(), nullptr);
    EXPECT_EQ(again.Bookstore->Current()->name, "Section_2");
    EXPECT_EQ(unlockEffects, 1);
    // The rewards were paid once, on completing, not again on collecting.
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        EXPECT_EQ(purse.GetCurrencyBalance(rewards[i].currency.currencyId),
                  before[i] + std::max(rewards[i].amount, 0))
            << rewards[i].currency.currencyId;
    }
}

// Only an option sold for a rewarded video is answered; the desktop's videos
// never reward, so nothing is placed and the task stays pending.
TEST_F(GameStartupTest, AnItemPurchaseAttemptAnswersOnlyForARewardedVideoOption) {
    BuildBootScene();
    StepThroughStartUp();
    auto* flow = GameSystems::Flux();
    using Commons::MetaGame::Blueprint::ItemOptionUnlockTypes;
    const struct {
        ItemOptionUnlockTypes type;
        // The expected calls of the answer callback: an empty list means that it is not called at
        // all, and a list with false means one call that says no.
        std::vector<bool> answers;
    } cases[] = {
        {ItemOptionUnlockTypes::Standard, {}},
        {ItemOptionUnlockTypes::InAppPurchase, {}},
        {ItemOptionUnlockTypes::RewardedVideo, {false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        std::vector<bool> answers;
        // Counts calls of the edit callback. It must stay at zero even for the video option, as no
        // reward means no edit.
        int edits = 0;
        Commons::MetaGame::Blueprint::UnlockData unlock;
        unlock.UnlockType = c.type;
        flow->OnItemPurchaseAttempt(
            unlock, true, [&edits](bool, int) { ++edits; },
            [&answers](bool bought) { answers.push_back(bought); });
        // The answer may come some frames after the attempt, so time has to pass before an empty
        // list can be taken for no answer.
        Step(30);
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(edits, 0);
    }
}

}  // namespace
}  // namespace korvel::Plovets::Init::testing
