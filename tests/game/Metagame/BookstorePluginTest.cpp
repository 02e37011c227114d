// The bookstore plugin in its shipped scene, run by the real meta-plugin
// host over the real save store: a section opened, its tasks bought with
// hammers and their items styled and placed with their entry animation, the
// section completed and its rewards paid, the next section opened, and all of
// it back after the scene is loaded again from a reloaded save. Also: a
// placement given up, the edit mode, and the option handlers' guards.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/metagame/MetaPluginError.h"
#include "commons/metagame/MetaSystem.h"
#include "commons/metagame/blueprint/Blueprint.h"
#include "commons/metagame/blueprint/CustomizeThenEnterItemUnlockHandler.h"
#include "commons/metagame/blueprint/IBlueprintUiController.h"
#include "commons/metagame/blueprint/ItemSlotController.h"
#include "commons/metagame/blueprint/MaterialChanger.h"
#include "commons/metagame/blueprint/ObjectActivatorEditModeController.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/MeshRenderer.h"
#include "engine/support/EngineFixture.h"
#include "tests/game/support/FakeWallet.h"
#include "game/Metagame/Blueprint/BookstoreGlobalSettings.h"
#include "game/Metagame/Blueprint/BookstoreScene.h"
#include "game/Metagame/Blueprint/MetaPluginClasses.h"
#include "game/Metagame/Blueprint/MetaSystemSettingsFile.h"
#include "game/Metagame/Bookstore/BookstoreSystem.h"
#include "game/Metagame/Bookstore/Scene/SectionWorkbench.h"
#include "commons/timersystem/ITimerSystem.h"
#include "game/Metagame/SectionRewards/SectionRewardSystem.h"
#include "game/Metagame/Tasks/TaskSystem.h"
#include "game/Metagame/Tasks/UnlockableItemTask.h"

namespace korvel::Plovets::Metagame::Blueprint {
namespace {

namespace Plugin = korvel::Commons::MetaGame::Blueprint;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

// The tests read the shipped settings, so expected figures further down, such as 100 coins or the
// look ids "oak" and "brass", come from those files and have to follow them when they are edited.
fs::path Settings(const char* name) {
    return fs::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" / name;
}

using Wallet = game_test::FakeWallet;

// What the bookstore system does around the plugin, kept to what this test drives.
class Bookstore final : public ICurrentSectionProvider, public ITaskCompletionHandler {
public:
    // Answers from the list that the test fills by hand when it plays the end of a section.
    bool IsSectionCompleted(const std::string& id) const override {
        return std::find(completed.begin(), completed.end(), id) != completed.end();
    }
    void RegisterOnSectionCompletedEvent(ISectionCompletedEventObserver* o) override {
        // Observers are held as plain pointers and not owned. A second registration would be
        // stored twice here, and std::erase drops every copy at once.
        observers.push_back(o);
    }
    void UnregisterOnSectionCompletedEvent(ISectionCompletedEventObserver* o) override {
        std::erase(observers, o);
    }
    // Null until OpenSection sets it.
    std::shared_ptr<PlovetsMetaSection> Current() const override { return current; }
    bool HasEverOpenedMeta() const override { return true; }
    void SetTaskIsPending(const std::shared_ptr<Task>&) override {}
    void SetPendingTaskCompleted() override {}

    std::shared_ptr<PlovetsMetaSection> current;
    Strings completed;
    std::vector<ISectionCompletedEventObserver*> observers;
};

// The game's meta view as far as the plugin asks it: it places an item
// without options at once and keeps the rest for the test to answer.
class MetaView final : public Plugin::IBlueprintUiController {
public:
    // Logs which slot is being styled and in which mode, and keeps the plugin's callback. Calling
    // preview(n) later acts as a tap on look n.
    void PrepareCustomizationOptionsFor(Plugin::IItemSlotController& controller,
                                        std::function<void(int)> onOptionChanged,
                                        Plugin::ItemCustomizationMode mode) override {
        calls.push_back(std::string("prepare ") + controller.Guid() +
                        (mode == Plugin::ItemCustomizationMode::Create ? " create" : " edit"));
        preview = std::move(onOptionChanged);
    }
    // An item without looks has nothing to choose, so the view accepts it from inside this very
    // call. The plugin pointer must therefore be set before anything is unlocked; StartRun and
    // StartBookstoreRun both see to that.
    void DisplayCustomizationOptions(bool willHaveNoOptions) override {
        calls.push_back(willHaveNoOptions ? "display none" : "display");
        if (willHaveNoOptions) {
            plugin->SetMetaCreateResult(true);
        }
    }
    void CloseCustomizationOptions() override { calls.push_back("close"); }
    void SetupScene() override {}
    void HandlePostPluginExecution() override {}
    void EnableSceneUi() override {}
    void RegisterItemController(Plugin::IItemSlotController&) override { ++registered; }
    void RevertToNormalUi() override { calls.push_back("normal"); }
    void SetUiDelegationTo(IBlueprintUiController*) override {}
    // The display counts as open until the test calls completionClosed. Keeping the callback lets
    // a test look at the state in between, or end the run with the display still up.
    void DisplayStageCompletion(std::function<void()> onDone) override {
        calls.push_back("completion");
        completionClosed = std::move(onDone);
    }
    void ForceFocusAt(engine::Vector3, Plugin::CameraFocusType) override {}
    void ReleaseFocus() override {}
    void HideNormalUi() override { calls.push_back("hide"); }

    // Not owned, and set again at each start because every run has a new host with its own plugin.
    Plugin::Blueprint* plugin = nullptr;
    Strings calls;
    std::function<void(int)> preview;
    std::function<void()> completionClosed;
    int registered = 0;
};

// Writes each event as one line of text in order of arrival, so a test can compare a whole event,
// as in "edited Section_1/counter counter painted". The log is not cleared between runs of the
// same test.
class Analytics final : public Plugin::IBlueprintAnalyticsProvider {
public:
    void SectionUnlocked(const std::string& id) override { events.push_back("unlocked " + id); }
    void SectionCompleted(const std::string& id) override { events.push_back("completed " + id); }
    void ItemPlaced(const std::string& slot, const std::string& item,
                    const std::string& option) override {
        events.push_back("placed " + slot + " " + item + " " + option);
    }
    void ItemEdited(const std::string& slot, const std::string& item,
                    const std::string& option) override {
        events.push_back("edited " + slot + " " + item + " " + option);
    }
    Strings events;
};

// Game-time countdowns that end only when the test says so.
class Timers final : public korvel::Commons::TimerSystem::ITimerSystem {
public:
    // No time passes here: the duration is only noted, the progress and seconds callbacks are
    // dropped, and the end callback waits in the map until a test fetches it. Ids run "timer-1",
    // "timer-2" and so on.
    std::string RegisterTimer(float duration, EndCallback callback, ProgressCallback,
                              SecondsCallback) override {
        const auto id = "timer-" + std::to_string(++count);
        running[id] = std::move(callback);
        durations.push_back(duration);
        return id;
    }
    std::string RegisterScaleIndependentTimer(float duration, EndCallback callback,
                                              ProgressCallback p, SecondsCallback s) override {
        return RegisterTimer(duration, std::move(callback), std::move(p), std::move(s));
    }
    std::string RegisterPersistentTimer(float duration, EndCallback callback, ProgressCallback p,
                                        SecondsCallback s, bool, bool) override {
        return RegisterTimer(duration, std::move(callback), std::move(p), std::move(s));
    }
    // The caller's own timer id is ignored and a counted one is returned, so tests find every kind
    // of timer in the same way.
    std::string RegisterPersistentTimer(const std::string&, float duration, EndCallback callback,
                                        ProgressCallback p, SecondsCallback s, bool,
                                        bool) override {
        return RegisterTimer(duration, std::move(callback), std::move(p), std::move(s));
    }
    float GetRemainingTimeOfPersistentTimer(const std::string&) const override { return -1; }
    void PauseTimer(const std::string&) override {}
    void ResumeTimer(const std::string&) override {}
    // Takes the timer off the map but cannot reach a callback that a test copied out beforehand,
    // which is what allows a late end to be played through End.
    void CancelTimer(const std::string& id) override { running.erase(id); }
    // Ends the countdown as the timer service would, whether or not it was
    // cancelled meanwhile (a late end must be harmless).
    void End(const std::string& id, const EndCallback& callback) { callback(id); }

    // Timers registered and not cancelled, by id. End does not remove an entry, so a timer ended
    // by the test stays listed unless its owner cancels it.
    std::map<std::string, EndCallback> running;
    std::vector<float> durations;
    int count = 0;
};

class BookstorePluginTest : public engine::testing::EngineFixture {
protected:
    BookstorePluginTest() {
        // Process id and test name together keep the saves of tests running side by side apart.
        folder_ = fs::temp_directory_path() /
                  ("bookstore-plugin-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier process with the same id would otherwise be loaded as a
        // save.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        settings_ = MetaSystemSettingsFile::Read(Settings("MetaSystemSettings.json"));
        // The general settings type does not expose the layout, hence the cast to the bookstore's
        // own settings.
        auto layout = std::dynamic_pointer_cast<BookstoreGlobalSettings>(
                          settings_->pluginGlobalSettings)
                          ->Layout;
        // The name comes from the settings the host is created with, so the scene has to be
        // registered under exactly that name before Run(true) asks for it. One registration serves
        // both runs of a restart test.
        engine::SceneManager::RegisterScene(
            settings_->pluginGlobalSettings->SceneName(),
            [layout](engine::Scene&) { BookstoreScene::Build(*layout); });
        camera_ = &engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
        tasksParameters_ = TaskSystemParameters::ReadFile(Settings("TaskSystemParameters.json"));
    }
    ~BookstorePluginTest() override { fs::remove_all(folder_); }

    // A run of the game over the folder's save: host, tasks and rewards.
    void StartRun() {
        // Opening the store on the same folder is what makes this a restart: it reads what the
        // last run saved. Assigning here destroys the previous store, on which the previous host
        // was created, so a test that restarts must reset host_ first.
        store_ = std::make_unique<korvel::Commons::Persistence>(folder_);
        host_ = korvel::Commons::MetaGame::MetaSystem::Create(settings_, MetaPluginClasses::Table(),
                                                              *store_);
        host_->Initialize();
        host_->SetMainCamera(camera_);
        // The plugin's own view hands its calls on to view_, which is how the tests come to see
        // and answer them.
        auto& ui = dynamic_cast<Plugin::IBlueprintUiController&>(*host_->LoadedPluginUi());
        ui.SetUiDelegationTo(&view_);
        view_.plugin = &Plugin();
        Plugin().IntroduceAnalytics(analytics_);
        StartTasksAndRewards(bookstore_);
    }
    // A template because the same object is passed on in two roles, as provider of the current
    // section and as handler of task completion. Both Bookstore and BookstoreSystem fill the two,
    // without a common type that the fixture would have to name.
    template <class Provider>
    void StartTasksAndRewards(const std::shared_ptr<Provider>& bookstore) {
        tasks_ = TaskSystem::Create(*store_);
        tasks_->Initialize(tasksParameters_, wallet_, bookstore, bookstore);
        auto rewardParameters = std::make_shared<SectionRewardSystemParameters>();
        // Rewards and tasks share one set of section objects, so a change to a section is seen by
        // both.
        rewardParameters->Sections = tasksParameters_->Sections;
        rewards_ = SectionRewardSystem::Create();
        rewards_->Initialize(rewardParameters, wallet_, bookstore);
        // Rewards go straight into the wallet, which lets a test read what was paid as a plain
        // balance.
        rewards_->SetCurrencyGrant([this](const std::string& id, int amount) {
            wallet_->AddCurrency(id, amount, true);
        });
    }
    // A run driven by the game's bookstore system instead: it opens the
    // sections, unlocks bought tasks' items and completes sections. The
    // section data is read again, so completion comes from the save alone.
    void StartBookstoreRun() {
        // Task objects carry their own IsComplete flag. Reusing the objects of the last run would
        // let a restart test pass on flags still in memory.
        tasksParameters_ = TaskSystemParameters::ReadFile(Settings("TaskSystemParameters.json"));
        auto parameters = BookstoreParameters::ReadFile(Settings("BookstoreParameters.json"));
        // The bookstore system and the task system work on the same section objects. A test may
        // thus change a section through tasksParameters_ after this start, as the coming-soon test
        // does, and the system sees it.
        parameters->Sections = tasksParameters_->Sections;
        store_ = std::make_unique<korvel::Commons::Persistence>(folder_);
        host_ = korvel::Commons::MetaGame::MetaSystem::Create(settings_, MetaPluginClasses::Table(),
                                                              *store_);
        host_->Initialize();
        host_->SetMainCamera(camera_);
        dynamic_cast<Plugin::IBlueprintUiController&>(*host_->LoadedPluginUi())
            .SetUiDelegationTo(&view_);
        view_.plugin = &Plugin();
        // Needs the loaded plugin, so it comes after the host's Initialize. Unlike in StartRun,
        // the analytics are introduced through the system.
        system_ = BookstoreSystem::Create(host_->LoadedPlugin(), parameters, wallet_, timers_);
        system_->IntroduceAnalytics(analytics_);
        StartTasksAndRewards(system_);
    }
    // Buys the task with just enough hammers and places its item in its
    // second look (its only look for an item without options).
    void BuyAndPlace(const std::shared_ptr<Task>& task) {
        // Exactly the price is added, so a wallet that was empty of hammers is empty again after
        // the purchase, and callers can check for zero.
        wallet_->AddCurrency(task->RequiredCurrency().currencyId, task->Cost(), true);
        // ASSERT macros return from the function they stand in, so this helper must stay void, and
        // after a failure here the calling test still goes on.
        ASSERT_TRUE(tasks_->HasAtLeastOneAffordableTask());
        // With the real system behind the tasks, making the task pending also unlocks its item,
        // which hands view_ the preview callback used next.
        tasks_->CreatePendingTask(task);
        ASSERT_TRUE(view_.preview);
        view_.preview(1);
        // The placement is confirmed first and the purchase closed after it. A player who gives up
        // takes the RevertCreate path instead and keeps the hammers.
        system_->CommitCreate();
        tasks_->CompletePendingTask();
    }
    void EndRun() {
        // The order matters: the scene is taken down while the host still exists, the save is
        // written after that, and the system goes before the host whose plugin it was created on.
        Run(false);
        store_->SaveOnPauseOrQuit();
        system_.reset();
        host_.reset();
    }
    // Looked up on each call because a restart replaces the host; a reference kept from an earlier
    // run would dangle. The method may share its name with the namespace alias since a name in
    // front of :: is looked up among namespaces and types only, so Plugin::Blueprint still means
    // the namespace.
    Plugin::Blueprint& Plugin() { return dynamic_cast<Plugin::Blueprint&>(*host_->LoadedPlugin()); }
    Plugin::IBlueprintPersistentData& Record() { return *Plugin().Persistence(); }

    // Loads the plugin's scene, or takes it down when load is false, and returns once the host
    // reports that it is done. Each turn steps the engine and then the host.
    void Run(bool load) {
        bool done = false;
        if (load) {
            host_->LoadPluginScene([&done] { done = true; });
        } else {
            host_->DestroyPluginScene([&done] { done = true; });
        }
        // The limit of ten frames turns a load that does not finish into a failed test rather than
        // an endless loop.
        for (int frame = 0; frame < 10 && !done; ++frame) {
            Step();
            host_->UpdateFrame();
        }
        ASSERT_TRUE(done);
    }
    // Guids are written as section and item, as in "Section_1/counter". EXPECT is used because
    // ASSERT cannot stand in a function that returns a value.
    Plugin::ItemSlotController& Slot(const std::string& guid) {
        auto* slot = Plugin().Registry()->GetSlot(guid);
        EXPECT_NE(slot, nullptr) << guid;
        return dynamic_cast<Plugin::ItemSlotController&>(*slot);
    }
    // The colour of every part, as a drawer paints them.
    static std::vector<engine::Color> PartColours(const Plugin::ItemController& item) {
        // Gathered by value, so a list taken before a preview can be compared with one taken after
        // it.
        std::vector<engine::Color> colours;
        for (auto* renderer :
             item.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
            colours.push_back(renderer->sharedMaterial()->color);
        }
        return colours;
    }
    std::shared_ptr<PlovetsMetaSection> Section(const std::string& id) {
        return tasksParameters_->Sections->Find(id);
    }
    // The bookstore's side of opening a section and its free item.
    void OpenSection(const std::string& id) {
        // The section must be current and unlocked before its item: the plugin ignores an item
        // whose section holds no such slot. A free item without looks is accepted by MetaView
        // during UnlockItem, so it is already placed when this returns.
        bookstore_->current = Section(id);
        Plugin().UnlockSection(id);
        Plugin().UnlockItem(bookstore_->current->ItemControllerToAutoUnlock);
    }

    fs::path folder_;
    // Read once per test and shared by all its runs.
    std::shared_ptr<korvel::Commons::MetaGame::MetaSystemSettings> settings_;
    engine::Camera* camera_ = nullptr;
    std::shared_ptr<TaskSystemParameters> tasksParameters_;
    std::unique_ptr<korvel::Commons::Persistence> store_;
    std::shared_ptr<korvel::Commons::MetaGame::MetaSystem> host_;
    // Outlives the runs and is not part of the save. A reward paid a second time after a restart
    // would therefore show as a doubled balance.
    std::shared_ptr<Wallet> wallet_ = std::make_shared<Wallet>();
    std::shared_ptr<Bookstore> bookstore_ = std::make_shared<Bookstore>();
    std::shared_ptr<TaskSystem> tasks_;
    std::shared_ptr<SectionRewardSystem> rewards_;
    std::shared_ptr<Analytics> analytics_ = std::make_shared<Analytics>();
    MetaView view_;
    std::shared_ptr<Timers> timers_ = std::make_shared<Timers>();
    std::shared_ptr<BookstoreSystem> system_;
};

TEST_F(BookstorePluginTest, ASectionIsBuiltFromUnlockToCompletionAndComesBackAfterARestart) {
    StartRun();
    Run(true);
    EXPECT_TRUE(Record().HasEverLaunchedMeta());
    EXPECT_GT(view_.registered, 20) << "every slot is shown to the meta view";
    OpenSection("Section_1");
    EXPECT_EQ(Record().StagesUnderConstructionList(), Strings{"Section_1"});
    // The free sign has no options: it is placed at once.
    ASSERT_EQ(Record().ActiveItemList().size(), 1U);
    EXPECT_EQ(Record().ActiveItemList()[0]->containerId, "Section_1/welcome_sign");
    EXPECT_TRUE(Slot("Section_1/welcome_sign").CurrentItem()->IsShown());

    int hammersSpent = 0;
    std::map<std::string, std::string> chosen;
    for (const auto& task : Section("Section_1")->Tasks) {
        SCOPED_TRACE(task->ID());
        // The slot guid is known only to the item kind of task, hence the cast; its first item is
        // the one placed.
        const auto& slotGuid = std::dynamic_pointer_cast<UnlockableItemTask>(task)->Items[0].slotGuid;
        wallet_->AddCurrency("hammer", task->Cost(), true);
        ASSERT_TRUE(tasks_->HasAtLeastOneAffordableTask());
        tasks_->CreatePendingTask(task);
        // Cleared so that the comparison below covers this unlock alone, and in order: the normal
        // screen is hidden, the looks are prepared, and only then shown.
        view_.calls.clear();
        Plugin().UnlockItem(slotGuid);
        EXPECT_EQ(view_.calls, (Strings{"hide", "prepare " + slotGuid + " create", "display"}));
        auto& slot = Slot(slotGuid);
        auto* item = slot.CurrentItem();
        ASSERT_TRUE(item->IsShown()) << "the item is shown while its look is chosen";
        // The second look is previewed and taken.
        const auto before = PartColours(*item);
        view_.preview(1);
        EXPECT_NE(PartColours(*item), before);
        // Index 1 again, the look just previewed, kept by guid to be checked after the restart.
        chosen[slotGuid] = slot.AvailableCustomizationOptions()[1];
        Plugin().SetMetaCreateResult(true);
        tasks_->CompletePendingTask();
        hammersSpent += task->Cost();
        EXPECT_EQ(Record().ActiveItemList().back()->containerId, slotGuid);
        EXPECT_EQ(Record().ActiveItemList().back()->customizationOptionId, chosen[slotGuid]);
        EXPECT_TRUE(item->IsInTransition()) << "the entry animation plays";
        // Steps through the whole entry at 60 frames a second plus five frames to spare; an entry
        // of half a second would give 30 + 5 = 35 frames.
        Step(static_cast<int>(BookstoreScene::EntrySeconds * 60) + 5);
        EXPECT_FALSE(item->IsInTransition());
        // The animation has to end at exactly full size, since a small remainder would stay
        // visible on the placed item.
        EXPECT_EQ(item->transform().localScale(), engine::Vector3::one());
        EXPECT_EQ(view_.calls.back(), "normal");
    }
    EXPECT_EQ(wallet_->GetCurrencyBalance("hammer"), 0) << "each task took its price";
    // Guards the check above, which would also hold if the section had no tasks or they were all
    // free.
    EXPECT_GT(hammersSpent, 5);
    EXPECT_EQ(tasks_->GetRemainingIncompleteTaskCount(), 0);

    // The last task done: the section completes, its rewards are paid, and
    // closing the completion opens the next section with its free item.
    Plugin().CompleteSection("Section_1", [this] {
        bookstore_->completed.push_back("Section_1");
        for (auto* observer : bookstore_->observers) {
            observer->SectionCompleted(*Section("Section_1"));
        }
        OpenSection(Section("Section_1")->SectionToUnlockOnCompletion);
    });
    ASSERT_TRUE(view_.completionClosed);
    view_.completionClosed();
    EXPECT_EQ(wallet_->GetCurrencyBalance("coin"), 100);
    // A finished section moves from the list under construction to the unlocked list, and the next
    // one takes its place.
    EXPECT_EQ(Record().UnlockedStageList(), Strings{"Section_1"});
    EXPECT_EQ(Record().StagesUnderConstructionList(), Strings{"Section_2"});
    EXPECT_EQ(analytics_->events.front(), "unlocked Section_1");
    EXPECT_NE(std::find(analytics_->events.begin(), analytics_->events.end(),
                        "completed Section_1"),
              analytics_->events.end());
    const auto placedItems = Record().ActiveItemList().size();
    // Seven is the free sign of the first section, its five tasks' items and the free item that
    // came with the second section.
    EXPECT_EQ(placedItems, 7U);
    Run(false);
    store_->SaveOnPauseOrQuit();

    // A new run: everything comes back from the file.
    host_.reset();
    StartRun();
    Run(true);
    EXPECT_EQ(Record().ActiveItemList().size(), placedItems);
    EXPECT_EQ(Record().UnlockedStageList(), Strings{"Section_1"});
    for (const auto& [guid, option] : chosen) {
        auto* item = Slot(guid).CurrentItem();
        EXPECT_TRUE(item->IsShown()) << guid;
        // The chosen look has to survive as well as the item; a restart that fell back to the
        // first look would fail here.
        EXPECT_EQ(item->CurrentOption(), option) << guid;
    }
    EXPECT_FALSE(Slot("Section_2/armchair").CurrentItem()->IsShown())
        << "an item never placed stays hidden";
    EXPECT_TRUE(tasks_->GetAllAvailableTasks().has_value());
}

TEST_F(BookstorePluginTest, GivingUpAPlacementRecordsNothingAndHidesTheItem) {
    StartRun();
    Run(true);
    OpenSection("Section_1");
    const auto before = Record().ActiveItemList().size();
    Plugin().UnlockItem("Section_1/counter");
    // A look is tried first, so the test also shows that a preview leaves no trace once the
    // placement is given up.
    view_.preview(2);
    view_.calls.clear();
    Plugin().SetMetaCreateResult(false);
    EXPECT_EQ(view_.calls, (Strings{"close", "normal"}));
    EXPECT_EQ(Record().ActiveItemList().size(), before);
    EXPECT_FALSE(Slot("Section_1/counter").CurrentItem()->IsShown());
}

TEST_F(BookstorePluginTest, TheEditModeRestylesAPlacedItemOrPutsItsLookBack) {
    StartRun();
    Run(true);
    OpenSection("Section_1");
    Plugin().UnlockItem("Section_1/rug");  // not in this section: nothing happens
    Plugin().UnlockItem("Section_1/counter");
    // Accepted without a preview, so the item gets its first look, "oak", which the cases below
    // start from.
    Plugin().SetMetaCreateResult(true);
    auto& slot = Slot("Section_1/counter");
    // Kept across both cases: the edits are expected to change this same entry, and the count at
    // the end confirms that no second one was added.
    auto record = Record().ActiveItemList().back();
    ASSERT_EQ(record->customizationOptionId, "oak");

    // Both cases preview the "painted" look. The refused edit runs first, so it has "oak" to go
    // back to, and the accepted one then starts from "oak" too.
    const struct {
        bool commit;
        const char* option;
    } cases[] = {{false, "oak"}, {true, "painted"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commit);
        Plugin().RequestMetaEditStatus(true);
        auto* edit = dynamic_cast<Plugin::ObjectActivatorEditModeController*>(
            slot.EditModeController.Get());
        ASSERT_TRUE(edit->objectToActivate->activeSelf()) << "a placed item can be picked";
        EXPECT_FALSE(Slot("Section_1/till").EditModeController->gameObject().GetComponent<
                         Plugin::ObjectActivatorEditModeController>()
                         ->objectToActivate->activeSelf())
            << "an item not placed cannot";
        // The tap is given straight to the slot's controller, so no camera or hit test is
        // involved.
        engine::PointerEventData tap;
        edit->OnPointerClick(tap);
        EXPECT_FALSE(edit->objectToActivate->activeSelf()) << "picking ends the picking";
        EXPECT_EQ(view_.calls.back(), "display");
        view_.preview(2);
        EXPECT_EQ(record->customizationOptionId, "painted") << "a preview is in the record at once";
        Plugin().SetMetaEditResult(c.commit);
        EXPECT_EQ(record->customizationOptionId, c.option);
        EXPECT_EQ(slot.CurrentItem()->CurrentOption(), c.option);
        // Leaves the edit mode so that the next case enters it afresh and finds the item ready to
        // be picked again.
        Plugin().RequestMetaEditStatus(false);
    }
    // Looks 0 and 2 are owned, the second listed once although it was previewed twice. The look at
    // index 1 was not tried and is absent.
    const Strings owned(record->ownedCustomizations.begin(), record->ownedCustomizations.end());
    EXPECT_EQ(owned, (Strings{"oak", "painted"})) << "previewed looks stay owned";
    EXPECT_EQ(analytics_->events.back(), "edited Section_1/counter counter painted");
    EXPECT_EQ(std::count_if(Record().ActiveItemList().begin(), Record().ActiveItemList().end(),
                            [](const auto& entry) { return entry->containerId == "Section_1/counter"; }),
              1);
}

// Commands outside a loaded scene and a bad option index are refused without
// changing anything.
TEST_F(BookstorePluginTest, CommandsWithoutASceneAndBadOptionIndicesChangeNothing) {
    StartRun();
    // The scene has not been loaded yet. The refusal must come before anything is recorded, as the
    // next line checks.
    EXPECT_THROW(Plugin().UnlockSection("Section_1"), korvel::Commons::MetaGame::MetaPluginError);
    EXPECT_TRUE(Record().StagesUnderConstructionList().empty());
    // Slots unlocked as data need no scene.
    auto sign = std::make_shared<Plugin::ItemData>();
    sign->id = "welcome_sign";
    // Writes the record alone, with no controller to show; the item appears when the loading scene
    // reads the record.
    Plugin().UnlockSlots({{"Section_1/welcome_sign", sign}});
    ASSERT_EQ(Record().ActiveItemList().size(), 1U);
    EXPECT_EQ(Record().ActiveItemList()[0]->itemId, "welcome_sign");
    Run(true);
    EXPECT_TRUE(Slot("Section_1/welcome_sign").CurrentItem()->IsShown())
        << "a slot unlocked as data shows its item when the scene loads";
    // Answers before any item was unlocked or picked have no slot to act on.
    view_.calls.clear();
    Plugin().SetMetaCreateResult(true);
    Plugin().SetMetaEditResult(false);
    Plugin().Expedite();
    EXPECT_TRUE(view_.calls.empty());
    EXPECT_EQ(Record().ActiveItemList().size(), 1U);
    OpenSection("Section_1");
    Plugin().UnlockItem("Section_1/till");
    auto* item = Slot("Section_1/till").CurrentItem();
    const auto look = PartColours(*item);
    // The valid indices are 0 and 1. The value 2 is the first one past the end, 3 lies further out
    // and -1 below the start.
    for (int index : {-1, 2, 3}) {
        view_.preview(index);  // the till offers two looks
        EXPECT_EQ(PartColours(*item), look) << index;
        EXPECT_EQ(item->CurrentOption(), "brass") << index;
    }
}

// The game's bookstore system drives the plugin: the first visit opens the
// first section with its free item; hammers buy every task and their items
// are placed; the last one pays the section's rewards while the section is
// still under construction, and closing the completion opens the next one.
// A reloaded save brings all of it back, tasks included.
TEST_F(BookstorePluginTest, TheBookstoreSystemBuildsASectionFromUnlockToCompletionAcrossARestart) {
    StartBookstoreRun();
    Run(true);
    system_->OnMetaSceneIsOpen();
    ASSERT_NE(system_->Current(), nullptr);
    EXPECT_EQ(system_->Current()->name, "Section_1");
    EXPECT_TRUE(system_->HasEverOpenedMeta());
    EXPECT_EQ(Record().StagesUnderConstructionList(), Strings{"Section_1"});
    EXPECT_TRUE(Slot("Section_1/welcome_sign").CurrentItem()->IsShown()) << "the free item";

    // Notes the state at the very moment of the event: whether the system already calls the
    // section completed, and how many coins the wallet holds.
    struct Seen final : ISectionCompletedEventObserver {
        void SectionCompleted(const PlovetsMetaSection& section) override {
            heard.push_back(section.name + (system->IsSectionCompleted(section.name) ? " done"
                                                                                     : " building"));
            coins = wallet->GetCurrencyBalance("coin");
        }
        BookstoreSystem* system = nullptr;
        Wallet* wallet = nullptr;
        Strings heard;
        // Starts at -1 so that an event that did not arrive can be told from one that arrived
        // before any coins were paid.
        int coins = -1;
    } seen;
    seen.system = system_.get();
    seen.wallet = wallet_.get();
    system_->RegisterOnSectionCompletedEvent(&seen);
    system_->RegisterOnSectionCompletedEvent(&seen);  // once is enough

    // A copy, because the loop and the count of placed items below need the first section's tasks
    // even after Current() has moved on.
    const auto tasks = system_->Current()->Tasks;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        SCOPED_TRACE(tasks[i]->ID());
        // Cleared before each purchase, so the check below tells whether this very task brought up
        // the completion. With five tasks that is expected at i = 4 and not earlier.
        view_.completionClosed = nullptr;
        BuyAndPlace(tasks[i]);
        EXPECT_EQ(wallet_->GetCurrencyBalance("hammer"), 0) << "the placed item took its price";
        EXPECT_EQ(static_cast<bool>(view_.completionClosed), i + 1 == tasks.size());
    }
    EXPECT_EQ(seen.heard, Strings{"Section_1 building"}) << "rewards come before the completion";
    EXPECT_EQ(seen.coins, 100) << "the section's coins were paid by then";
    // The observer is a local object held by pointer, so it has to be taken off before the test
    // ends.
    system_->UnregisterOnSectionCompletedEvent(&seen);
    EXPECT_TRUE(system_->IsSectionCompleted("Section_1"));
    // Completed and current at the same time: the section is saved as done, yet the next one opens
    // only when the player closes the display.
    EXPECT_EQ(system_->Current()->name, "Section_1") << "until the completion display ends";
    view_.completionClosed();
    EXPECT_EQ(system_->Current()->name, "Section_2");
    EXPECT_EQ(Record().StagesUnderConstructionList(), Strings{"Section_2"});
    const auto placed = Record().ActiveItemList().size();
    EXPECT_EQ(placed, tasks.size() + 2) << "five tasks and both free items";
    EndRun();

    StartBookstoreRun();
    Run(true);
    system_->OnMetaSceneIsOpen();
    ASSERT_NE(system_->Current(), nullptr);
    EXPECT_EQ(system_->Current()->name, "Section_2");
    EXPECT_TRUE(system_->IsSectionCompleted("Section_1"));
    EXPECT_EQ(Record().ActiveItemList().size(), placed);
    EXPECT_TRUE(Slot("Section_1/counter").CurrentItem()->IsShown());
    for (const auto& task : tasksParameters_->Sections->Find("Section_1")->Tasks) {
        EXPECT_TRUE(task->IsComplete) << task->ID();
    }
    EXPECT_EQ(tasks_->GetTasksData().completed, 0) << "the new section starts from nothing";
}

// The app closed during the completion display: the section is saved as
// completed but its successor never opened. The next visit opens it.
TEST_F(BookstorePluginTest, ASectionCompletedWithoutItsSuccessorOpensItAtTheNextVisit) {
    StartBookstoreRun();
    Run(true);
    system_->OnMetaSceneIsOpen();
    // Current() stays on the first section throughout the loop, since its successor waits for a
    // display that is not closed here. The section data owns the section as well, so its task list
    // outlives the temporary pointer.
    for (const auto& task : system_->Current()->Tasks) {
        BuyAndPlace(task);
    }
    ASSERT_TRUE(view_.completionClosed);
    EndRun();  // the display never closed

    StartBookstoreRun();
    Run(true);
    // The first section is finished and no other was opened, which is the gap the next call has to
    // recognise and fill.
    EXPECT_TRUE(Record().StagesUnderConstructionList().empty());
    system_->OnMetaSceneIsOpen();
    ASSERT_NE(system_->Current(), nullptr);
    EXPECT_EQ(system_->Current()->name, "Section_2");
    EXPECT_EQ(Record().StagesUnderConstructionList(), Strings{"Section_2"});
    // The wallet is the same object as before the restart, so a second payment on the recovery
    // visit would give 200.
    EXPECT_EQ(wallet_->GetCurrencyBalance("coin"), 100) << "the rewards were paid once";
}

// Giving up the item of a bought task takes nothing and leaves it for sale;
// a parked opening waits for the tutorial that parked it.
TEST_F(BookstorePluginTest, AGivenUpPlacementCostsNothingAndATutorialCanHoldASectionOpening) {
    StartBookstoreRun();
    std::function<void()> parked;
    // Set before the scene is opened, as the very first section is the one to be held. Returning
    // true means the opening has been taken over; the rest of it runs when the stored function is
    // called.
    system_->SetUnlockInterrupt([&parked](std::function<void()> rest) {
        parked = std::move(rest);
        return true;
    });
    Run(true);
    system_->OnMetaSceneIsOpen();
    EXPECT_EQ(system_->Current(), nullptr) << "nothing is under construction yet";
    ASSERT_TRUE(parked);
    // The exchange empties parked before the call, so the rest runs once and a further opening
    // parked during it would not be overwritten.
    std::exchange(parked, nullptr)();
    ASSERT_NE(system_->Current(), nullptr);
    EXPECT_EQ(system_->Current()->name, "Section_1");

    const auto task = system_->Current()->Tasks.front();
    wallet_->AddCurrency("hammer", task->Cost(), true);
    tasks_->CreatePendingTask(task);
    const auto items = Record().ActiveItemList().size();
    // Gives up the placement of a pending task. The hammers, the completion flag and the record
    // must all read as they did before, and the task must be on offer again.
    system_->RevertCreate();
    EXPECT_EQ(wallet_->GetCurrencyBalance("hammer"), task->Cost());
    EXPECT_FALSE(task->IsComplete);
    EXPECT_EQ(Record().ActiveItemList().size(), items);
    const auto available = tasks_->GetAllAvailableTasks();
    ASSERT_TRUE(available.has_value());
    EXPECT_NE(std::find(available->begin(), available->end(), task), available->end());
}

// The edit mode: its timer ends it unless an item was picked; a commit needs
// the edit price and reports what is missing; every end tells the caller.
TEST_F(BookstorePluginTest, TheEditModeRunsOnItsTimerAndCommitsOnlyWhatTheWalletPays) {
    StartBookstoreRun();
    Run(true);
    system_->OnMetaSceneIsOpen();
    // Read from the settings so that the cases below follow the shipped price.
    const auto cost = BookstoreParameters::ReadFile(Settings("BookstoreParameters.json"))->EditCost;
    ASSERT_GT(cost.value, 0);
    int ended = 0;
    int picked = 0;
    // Turns the edit mode on and returns the id of the timer it started. Ids sort as text, so the
    // last key is the newest as long as fewer than ten timers have been counted.
    auto activate = [&] {
        system_->ActivateEditModeCommand([&ended] { ++ended; }, [&picked] { ++picked; });
        EXPECT_TRUE(system_->IsEditModeOn());
        return timers_->running.rbegin()->first;
    };

    // Left alone, the timer ends the edit mode.
    auto timer = activate();
    // Copied out of the map, because ending or cancelling the timer may remove the entry while the
    // callback is still needed.
    auto end = timers_->running.at(timer);
    EXPECT_GT(timers_->durations.back(), 0.0F);
    timers_->End(timer, end);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(system_->IsEditModeOn());

    // An item picked: the timer is cancelled and its late end does nothing.
    timer = activate();
    end = timers_->running.at(timer);
    system_->StartItemCustomization();
    // The second call stands for another pick in the same edit; picked must not rise again.
    system_->StartItemCustomization();
    EXPECT_EQ(picked, 1) << "the customization is told once";
    EXPECT_FALSE(timers_->running.contains(timer));
    timers_->End(timer, end);
    EXPECT_EQ(ended, 1);
    // Still on after the late end, and the first commit below relies on it.
    EXPECT_TRUE(system_->IsEditModeOn());

    // One coin short and then exactly enough. At a price of 20, 19 coins give a refusal with 1
    // missing and stay in the wallet, while 20 give success and leave 0.
    const struct {
        int coins;
        bool success;
        int missing;
    } cases[] = {{static_cast<int>(cost.value) - 1, false, 1},
                 {static_cast<int>(cost.value), true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coins);
        // Emptied first so that the balance is exactly that of the case, whatever the previous one
        // left.
        wallet_->RemoveCurrency(cost.currencyId, wallet_->GetCurrencyBalance(cost.currencyId), true);
        wallet_->AddCurrency(cost.currencyId, c.coins, true);
        // Empty until the callback runs, so a commit that gives no answer is told apart from one
        // that answers with a refusal.
        std::optional<std::pair<bool, int>> answer;
        system_->CommitEdit([&answer](bool success, int missing) { answer = {success, missing}; });
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, std::make_pair(c.success, c.missing));
        EXPECT_EQ(wallet_->GetCurrencyBalance(cost.currencyId), c.success ? 0 : c.coins);
        // A refused commit keeps the edit mode on, which is why the second case can commit without
        // activating it again.
        EXPECT_EQ(system_->IsEditModeOn(), !c.success);
    }
    // One end from the timer and one from the paid commit; the refused commit did not count.
    EXPECT_EQ(ended, 2);
    // Reverting ends it too.
    activate();
    system_->RevertEdit();
    EXPECT_EQ(ended, 3);
    EXPECT_FALSE(system_->IsEditModeOn());
}

// A coming-soon successor is announced with an empty id and opens nothing in
// the plugin; every later visit announces it again and nothing is current.
TEST_F(BookstorePluginTest, AComingSoonSuccessorIsAnnouncedEmptyAndOpensNothing) {
    struct Heard final : ISectionUnlockObserver {
        void NewSectionUnlocked(const std::string& id) override { ids.push_back(id); }
        Strings ids;
    } heard;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        StartBookstoreRun();
        // Repeated on each visit because the start reads the section data afresh, and done before
        // the scene opens so that the system finds the flag set.
        tasksParameters_->Sections->Find("Section_2")->IsComingSoon = true;
        system_->AddToSectionUnlockListeners(&heard);
        // Added twice on purpose: each announcement must still be heard once, as the single ids
        // below show.
        system_->AddToSectionUnlockListeners(&heard);
        heard.ids.clear();
        Run(true);
        system_->OnMetaSceneIsOpen();
        if (visit == 0) {
            EXPECT_EQ(heard.ids, Strings{"Section_1"});
            for (const auto& task : system_->Current()->Tasks) {
                BuyAndPlace(task);
            }
            ASSERT_TRUE(view_.completionClosed);
            view_.completionClosed();
            EXPECT_EQ(heard.ids, (Strings{"Section_1", ""}));
            ASSERT_NE(system_->Current(), nullptr);
            // For the rest of this visit the coming-soon section counts as current in the system,
            // although the plugin has nothing under construction. The next visit leaves nothing
            // current.
            EXPECT_EQ(system_->Current()->name, "Section_2");
        } else {
            EXPECT_EQ(heard.ids, Strings{""});
            EXPECT_EQ(system_->Current(), nullptr);
        }
        EXPECT_TRUE(Record().StagesUnderConstructionList().empty());
        EXPECT_EQ(Record().UnlockedStageList(), Strings{"Section_1"});
        // Each visit has its own system, and the listener is taken off while that system still
        // exists.
        system_->RemoveFromSectionUnlockListeners(&heard);
        EndRun();
    }
}

// The workbench goes once the current section has enough completed tasks,
// looked at every 60th frame.
TEST_F(BookstorePluginTest, TheWorkbenchGoesOnceEnoughTasksOfTheSectionAreDone) {
    StartBookstoreRun();
    Run(true);
    system_->OnMetaSceneIsOpen();
    auto& bench = engine::GameObject::Create("workbench");
    auto& saw = engine::GameObject::Create("saw");
    saw.transform().SetParent(&bench.transform());
    // The threshold is two completed tasks, counted through the running task system. The saw hangs
    // below the bench so that the test can see the child being switched off.
    auto& workbench = bench.AddComponent<SectionWorkbench>(2, tasks_);
    Step();
    EXPECT_TRUE(saw.activeSelf());
    const auto tasks = system_->Current()->Tasks;
    BuyAndPlace(tasks[0]);
    // Stepping one full interval is sure to take in a check, wherever the component's frame count
    // stands.
    Step(SectionWorkbench::FramesBetweenChecks);
    EXPECT_TRUE(workbench.IsShown()) << "one task is below the threshold";
    BuyAndPlace(tasks[1]);
    Step(SectionWorkbench::FramesBetweenChecks);
    EXPECT_FALSE(workbench.IsShown());
    EXPECT_FALSE(saw.activeSelf());
}

// Section ids the data does not hold are refused with the id named.
TEST_F(BookstorePluginTest, ASectionIdTheDataLacksIsRefusedByName) {
    auto parameters = BookstoreParameters::ReadFile(Settings("BookstoreParameters.json"));
    // Read separately from tasksParameters_, so the broken data below does not reach the systems
    // that StartRun sets up.
    parameters->Sections = TaskSystemParameters::ReadFile(Settings("TaskSystemParameters.json"))->Sections;
    parameters->FirstSectionId = "Attic";
    StartRun();
    Run(true);
    // Creation accepts the unknown first id; it is refused when the scene opens and the section is
    // looked up.
    auto system = BookstoreSystem::Create(host_->LoadedPlugin(), parameters, wallet_, timers_);
    try {
        system->OnMetaSceneIsOpen();
        ADD_FAILURE() << "an unknown first section opened";
    } catch (const std::invalid_argument& error) {
        // The id is expected in quotes in the message, which lets whoever edits the settings find
        // the wrong entry.
        EXPECT_NE(std::string(error.what()).find("'Attic'"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(Record().StagesUnderConstructionList().empty()) << "nothing was opened";
    // Puts the first section in the list twice. The unknown first id did not stop creation above,
    // so the exception now comes from the duplicate.
    parameters->Sections->All.push_back(parameters->Sections->All.front());
    EXPECT_THROW(BookstoreSystem::Create(host_->LoadedPlugin(), parameters, wallet_, timers_),
                 std::invalid_argument);
}

}  // namespace
}  // namespace korvel::Plovets::Metagame::Blueprint
