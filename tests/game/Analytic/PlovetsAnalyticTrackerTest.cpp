// The tracker's own events, its A/B reports and held events, and the core,
// meta and UI sub-trackers, over a recording fan-out.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fstream>

#include "commons/Persistence/Persistence.h"
#include "engine/serialization/JsonSettingsReader.h"
#include "commons/remoteconfig/RemoteConfigSourceParameters.h"
#include "commons/remoteconfig/RemoteConfigSupport.h"
#include "commons/support/SupportSystem.h"
#include "game/Infrastructure/Analytic/AnalyticUtility.h"
#include "game/Infrastructure/Analytic/PlovetsAnalyticTracker.h"
#include "game/Metagame/Tasks/UnlockableItemTask.h"
#include "tests/engine/support/EngineFixture.h"
#include "tests/game/support/TempFolder.h"

namespace korvel::Plovets::Infrastructure::Analytic {
namespace {

using korvel::Commons::Analytics::AnalyticsParameter;

// One event as the tracker sent it. The parameters are kept by value, so a test can read them long
// after the call that reported them has returned.
struct Sent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
    // Searches in order and gives the first parameter with this id as text. A missing id yields
    // "<absent>", which differs from the tracker's own "NULL" and "NO_RECORD" values, so a failed
    // expectation shows whether the parameter was left out or sent as a placeholder.
    std::string Text(const std::string& id) const {
        for (const auto& p : parameters)
            if (p.Id() == id)
                return p.ValueToString();
        return "<absent>";
    }
};

// Takes the place of the real fan-out behind the tracker. Both overloads append to the same list
// without filtering, so the list shows what was sent and in which order. The 16-bit argument is
// ignored, and no test here can check it.
class RecordingFanOut final : public korvel::Commons::Analytics::IAnalyticsTracker {
public:
    // An event without parameters is stored with an empty list, so Text gives "<absent>" for
    // whatever id is asked.
    void LogEvent(const std::string& id, std::uint16_t) override { sent.push_back({id, {}}); }
    void LogEvent(const std::string& id, std::uint16_t,
                  const std::vector<AnalyticsParameter>& parameters) override {
        sent.push_back({id, parameters});
    }
    // Comparing the whole list of names checks the order and also proves that no further event was
    // sent, which a search for single names would miss.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& s : sent)
            names.push_back(s.name);
        return names;
    }
    // Public so that a test can clear it after the setup events. Positions then count from 0
    // again, and the indices used in the expectations depend on that.
    std::vector<Sent> sent;
};

// Level source under the test's control. The index counts from zero, while some events report a
// number counted from one, so index 29 stands for level 30.
class FixedLevel final : public CoreGameplay::Systems::LevelManagers::ILevelIndexProvider {
public:
    int LevelIndex() const override { return index; }
    void RequestStandardLevelIndexIncrease() override { ++index; }
    int index = 0;
};

// Puts both callbacks into one list as text. A first allocation reads "to B1" and a change reads
// "B1 -> B2", so one comparison checks which callback came, with what names and how often.
class Listener final : public Infrastructure::Interfaces::IABTestAssignmentListener {
public:
    void ABTestGroupAssignedTo(const std::string& group) override { calls.push_back("to " + group); }
    void ABTestGroudChangedFrom(const std::string& from, const std::string& to) override {
        calls.push_back(from + " -> " + to);
    }
    std::vector<std::string> calls;
};

// One run of the game over a save folder. Construction opens the store and builds the tracker,
// Connect gives the tracker its outlets, and destruction writes the store. Two runs over the same
// folder must not overlap: the second sees the state of the first only once the first has been
// destroyed.
struct TrackerRun {
    explicit TrackerRun(const std::filesystem::path& folder, int bannerInterval = 100)
        : store(folder) {
        auto parameters = std::make_shared<PlovetsAnalyticSystemParameters>();
        parameters->bannerEventInterval = bannerInterval;
        tracker = PlovetsAnalyticTracker::Create(parameters, store);
        // The listener has its initializer at its declaration, so it already exists when this
        // constructor body runs. It is registered before Connect, so no assignment made during
        // start-up can be missed.
        tracker->RegisterABTestAssignmentListener(listener);
    }
    // The game writes its store when it quits.
    ~TrackerRun() { store.SaveOnPauseOrQuit(); }
    // Kept apart from construction so that a test can report events while the tracker has no
    // fan-out yet. The services passed as null are not needed by these tests; the flow event is
    // real, because the core tests raise states through it.
    void Connect() {
        tracker->Initialize(fanOut, level, nullptr, nullptr, nullptr, nullptr, nullptr, &flow);
    }
    // Declared before the tracker that is created over it, so it is destroyed after the tracker.
    // The save in the destructor body happens earlier still, while both are alive.
    korvel::Commons::Persistence store;
    std::shared_ptr<PlovetsAnalyticTracker> tracker;
    std::shared_ptr<RecordingFanOut> fanOut = std::make_shared<RecordingFanOut>();
    std::shared_ptr<FixedLevel> level = std::make_shared<FixedLevel>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    // Raising a state here after Connect is how a test plays the part of the game flow.
    engine::Event<Gameflow::GameFlowState> flow;
};


TEST(PlovetsAnalyticTrackerTest, ReportsBeforeConnectionAreDroppedButTutorialEventsAreHeld) {
    game_test::TempFolder folder;
    TrackerRun run(folder.Path());
    // Reported without a fan-out and not held: no booster event appears in the list after Connect.
    run.tracker->BoosterUsed(CoreGameplay::Systems::Boosters::BoosterType::ExtraTime, true);
    run.tracker->MarkFtueStart("FirstLevel", korvel::Commons::Ftue::IFtueAnalytics::StartType::New);
    run.tracker->MarkFtueStepCompletion("FirstLevel", 2);
    run.Connect();
    // The held tutorial events come out on connection in the order they were reported, but behind
    // INSTALLED_STORE, although they were reported before it was sent.
    EXPECT_EQ(run.fanOut->Names(), (std::vector<std::string>{"INSTALLED_STORE", "TUTORIAL_STARTED",
                                                             "TUTORIAL_STEP_COMPLETED"}));
    EXPECT_EQ(run.fanOut->sent[1].Text("START_TYPE"), "new");
    EXPECT_EQ(run.fanOut->sent[2].Text("STEP_NUMBER"), "2");
    // The flag belongs to the persisted state, so a later launch over the same save does not send
    // INSTALLED_STORE again.
    EXPECT_TRUE(run.tracker->Persistence().installerNameSent);
}

TEST(PlovetsAnalyticTrackerTest, CatalogueEventsCarryTheirParameters) {
    game_test::TempFolder folder;
    TrackerRun run(folder.Path());
    run.Connect();
    run.level->index = 5;
    // Removes the INSTALLED_STORE sent on the first connection, so that s[0] below is the first
    // event of this test.
    run.fanOut->sent.clear();
    using P = AttributionAdPlacementType;
    // The type set here names the placement of the generic rewarded ad that starts next:
    // LevelEndCoinMultiplier is reported as LEVEL_SUCCESS_MULTIPLICATION.
    run.tracker->UpdateRVType(korvel::Commons::Monetization::RVType::LevelEndCoinMultiplier);
    run.tracker->LogAdStarted(P::GenericRewarded);
    // Adds no event of its own; the expected list holds a single RV_STARTED for the two starts.
    run.tracker->LogAdStarted(P::SkipLevelRewarded);
    run.tracker->LogAdWatched(P::StageEndMrec, 1);
    // With the interval of 100 that TrackerRun uses by default, counts 1 to 99 stay silent and
    // count 100 gives the one BANNER_WATCHED.
    for (int count = 1; count <= 100; ++count)
        run.tracker->LogAdRevenuePaid(P::Banner, count);
    // The purchase with the result false leaves no event. The revenue checked below is 1.50, from
    // the second call, which also shows that amounts are written with two decimals.
    run.tracker->IAPProductPurchaseResulted("coins_small", 1.99, false);
    run.tracker->IAPProductPurchaseResulted("coins_small", 1.5, true);
    // Pausing sends RESIGN_ACTIVE. No stage has started in this run, so the duration and input
    // count go out as "NULL" and the recording as "NO_RECORD"; the parameters are still present.
    run.tracker->SetApplicationPausedState(true);
    run.tracker->RunOutOfLives();
    const auto& s = run.fanOut->sent;
    // An assertion rather than an expectation, because the lines below index into the list and
    // would read past its end if events were missing.
    ASSERT_EQ(run.fanOut->Names(),
              (std::vector<std::string>{"RV_STARTED", "MREC_WATCHED", "BANNER_WATCHED",
                                        "IAP_PURCHASED", "RESIGN_ACTIVE", "OUT_OF_LIVES"}));
    EXPECT_EQ(s[0].Text("RV_PLACEMENT"), "LEVEL_SUCCESS_MULTIPLICATION");
    // The level number is not counted alike in all events: with index 5 the rewarded ad reports
    // the index itself, 5, while OUT_OF_LIVES below reports 6.
    EXPECT_EQ(s[0].Text("LEVEL_NUMBER"), "5");
    EXPECT_EQ(s[2].Text("BANNER_COUNT"), "100");
    EXPECT_EQ(s[3].Text("GROSS_REVENUE"), "1.50");
    EXPECT_EQ(s[3].Text("POINT_OF_SALES"), "SHOP");
    EXPECT_EQ(s[4].Text("STAGE_DURATION"), "NULL");
    EXPECT_EQ(s[4].Text("INPUTS"), "NULL");
    EXPECT_EQ(s[4].Text("GAMEPLAY_RECORD"), "NO_RECORD");
    EXPECT_EQ(s[5].Text("LEVEL_NUMBER"), "6");
}

TEST(PlovetsAnalyticTrackerTest, BannerIntervalsZeroAndMinusOne) {
    // Interval 0 must not break the count and gives one report for 0, 1 and 2. Interval -1 reports
    // all three counts. Interval 100 reports 100 and 200 but neither 99 nor 201.
    const struct {
        int interval;
        std::vector<int> counts;
        int reported;
    } cases[] = {{0, {0, 1, 2}, 1}, {-1, {1, 2, 3}, 3}, {100, {99, 100, 200, 201}, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        // A fresh folder for each row, so the state saved by one run cannot reach the next.
        game_test::TempFolder folder;
        TrackerRun run(folder.Path(), c.interval);
        run.Connect();
        run.fanOut->sent.clear();
        for (int count : c.counts)
            run.tracker->LogAdRevenuePaid(AttributionAdPlacementType::Banner, count);
        EXPECT_EQ(static_cast<int>(run.fanOut->sent.size()), c.reported);
    }
}

TEST(CoreAnalyticsTest, LevelsStagesRemovalsAndScenes) {
    game_test::TempFolder folder;
    TrackerRun run(folder.Path());
    run.Connect();
    run.fanOut->sent.clear();
    auto& core = *run.tracker->GetCoreAnalytics();
    using korvel::Plovets::Gameflow::GameFlowState;
    // The same state raised twice in a row gives one HOME_SCENE_LOADED. LoadingCore adds nothing,
    // and the level scene is reported at CoreLoaded.
    run.flow.Raise(GameFlowState::MetaLoaded);
    run.flow.Raise(GameFlowState::MetaLoaded);
    run.flow.Raise(GameFlowState::LoadingCore);
    run.flow.Raise(GameFlowState::CoreLoaded);
    run.level->index = 29;  // level 30: removals reported
    core.LevelStarted();
    core.StageStarted(1);
    core.BlockRemovedFromGrid(CoreGameplay::LevelSystems::Grid::BlockRemoveType::Manual);
    core.StageCompleted(1);
    core.StageStarted(2);
    // Quitting is reported as LEVEL_FAILED with the fail type QUIT and the stage that was running,
    // here 2.
    core.LevelQuit();
    run.level->index = 30;  // level 31: removals no longer reported
    core.StageStarted(2);
    // With index 30 this removal leaves no event, so the list holds just the one BLOCK_REMOVED
    // from index 29. The two calls pin both sides of the limit.
    core.BlockRemovedFromGrid(CoreGameplay::LevelSystems::Grid::BlockRemoveType::Reset);
    // A lost result is also LEVEL_FAILED, but with TIME_RAN_OUT and stage number 0, although stage
    // 2 was started just before. The fail type tells the two endings apart.
    core.LevelResulted({false, 0.0f});
    const auto& s = run.fanOut->sent;
    ASSERT_EQ(run.fanOut->Names(),
              (std::vector<std::string>{"HOME_SCENE_LOADED", "LEVEL_SCENE_LOADED", "LEVEL_STARTED",
                                        "PHASE_STARTED", "BLOCK_REMOVED", "PHASE_COMPLETED",
                                        "PHASE_STARTED", "LEVEL_FAILED", "PHASE_STARTED",
                                        "LEVEL_FAILED"}));
    EXPECT_EQ(s[4].Text("REMOVE_TYPE"), "MANUAL");
    EXPECT_EQ(s[5].Text("GAMEPLAY_RECORD"), "NO_RECORD");
    EXPECT_EQ(s[7].Text("STAGE_NUMBER"), "2");
    EXPECT_EQ(s[7].Text("FAIL_TYPE"), "QUIT");
    EXPECT_EQ(s[9].Text("STAGE_NUMBER"), "0");
    EXPECT_EQ(s[9].Text("FAIL_TYPE"), "TIME_RAN_OUT");
}

TEST(MetaAndUIAnalyticsTest, PanelsAndPlacedItems) {
    auto fanOut = std::make_shared<RecordingFanOut>();
    UIAnalytics ui(fanOut);
    // Four panels open and three are reported, so the tracker does not pass on whatever id it is
    // given.
    for (const char* id : {"ShopPanel", "SettingsPanel", "BookQuestsPanel", "EventsPanel"})
        ui.OnElementOpening(id);
    ASSERT_EQ(fanOut->sent.size(), 3u);
    EXPECT_EQ(fanOut->sent[0].Text("PANEL_NAME"), "ShopPanel");
    fanOut->sent.clear();
    // The last argument pairs slots with the tasks that own them. ItemPlaced looks the slot up
    // there to fill TASK_NAME.
    MetaAnalytics meta(fanOut, {}, {{"slot-1", "task-a"}});
    // An empty colour is reported as "QUEST", while a given colour such as "blue" passes through
    // unchanged. The call for slot-9, which no task owns, sends nothing, so two events remain from
    // three calls.
    meta.ItemPlaced("slot-1", "item", "");
    meta.ItemPlaced("slot-9", "item", "blue");
    meta.ItemPlaced("slot-1", "item", "blue");
    ASSERT_EQ(fanOut->sent.size(), 2u);
    EXPECT_EQ(fanOut->sent[0].Text("COLOR_SCHEME"), "QUEST");
    EXPECT_EQ(fanOut->sent[0].Text("TASK_NAME"), "task-a");
    EXPECT_EQ(fanOut->sent[1].Text("COLOR_SCHEME"), "blue");
    // A slot claimed by two tasks is refused at construction, since its report could not name one
    // task with certainty.
    EXPECT_THROW(MetaAnalytics(fanOut, {}, {{"s", "a"}, {"s", "b"}}), std::invalid_argument);
}

// The shipped settings name the bookstore's section file, so every placed item's report names
// the task that unlocked it; a section's free item (placed when the section opens, owned by no
// task) reports nothing and is no error, while a slot no section knows is; a bad file name
// stops the start naming the field.
TEST(MetaAndUIAnalyticsTest, PlacedItemsNameTheirTaskFromTheShippedSections) {
    const auto settings = std::filesystem::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings";
    // Reading the parameters also loads the section file they name, which is why the section data
    // can be checked right after.
    const auto parameters =
        PlovetsAnalyticSystemParameters::ReadFile(settings / "PlovetsAnalyticSystemParameters.json");
    ASSERT_NE(parameters->sectionDataHolder, nullptr);
    // Every item task of every section, each of its items.
    std::map<std::string, std::string> expected;
    // Builds the expected map straight from the section data, apart from the tracker's own code.
    // The cast skips tasks of other kinds, which have no items to place.
    for (const auto& section : parameters->sectionDataHolder->All)
        for (const auto& task : section->Tasks)
            if (const auto* items = dynamic_cast<const Metagame::UnlockableItemTask*>(task.get()))
                for (const auto& item : items->Items)
                    expected.emplace(item.slotGuid, task->ID());
    // Without a lower bound, an empty section file would make the comparison of the two maps pass
    // with nothing in it.
    ASSERT_GE(expected.size(), 20U);

    game_test::TempFolder folder;
    // TrackerRun makes its own default parameters, so the store and tracker are set up by hand
    // here in order to use the shipped ones.
    korvel::Commons::Persistence store(folder.Path());
    auto tracker = PlovetsAnalyticTracker::Create(parameters, store);
    auto fanOut = std::make_shared<RecordingFanOut>();
    auto level = std::make_shared<FixedLevel>();
    engine::Event<Gameflow::GameFlowState> flow;
    tracker->Initialize(fanOut, level, nullptr, nullptr, nullptr, nullptr, nullptr, &flow);
    EXPECT_EQ(tracker->GetMetaAnalytics()->SlotTasks(), expected);
    fanOut->sent.clear();
    tracker->GetMetaAnalytics()->ItemPlaced("Section_1/counter", "counter", "walnut");
    ASSERT_EQ(fanOut->Names(), std::vector<std::string>{"ITEM_PLACED"});
    EXPECT_EQ(fanOut->sent[0].Text("TASK_NAME"), expected.at("Section_1/counter"));
    EXPECT_EQ(fanOut->sent[0].Text("COLOR_SCHEME"), "walnut");
    // The free slots are worked out from the same section data. They let the tracker tell a slot
    // that rightly has no task from one that is unknown.
    const auto freeSlots = MetaAnalytics::FreeSlotsOf(*parameters->sectionDataHolder);
    ASSERT_FALSE(freeSlots.empty());
    EXPECT_EQ(freeSlots.front(), "Section_1/welcome_sign");
    fanOut->sent.clear();
    // Pairs a slot with whether placing an item there must log an error. Both free items stay
    // quiet; the unknown slot does not.
    const struct {
        const char* slot;
        bool error;
    } placements[] = {{"Section_1/welcome_sign", false}, {"Section_2/welcome_sign", false},
                      {"Section_1/no_such_slot", true}};
    for (const auto& placement : placements) {
        // Created anew for each placement, so a message logged for one slot is not counted against
        // the next.
        engine::testing::LogCapture log;
        tracker->GetMetaAnalytics()->ItemPlaced(placement.slot, "item", "");
        EXPECT_EQ(log.Contains("Slot id not found"), placement.error) << placement.slot;
    }
    EXPECT_TRUE(fanOut->sent.empty()) << "none of them has a task to name";
    store.SaveOnPauseOrQuit();

    // One name leads out of the settings folder, the other names a file that does not exist. Both
    // must stop the load.
    for (const char* name : {"../BookstoreSections.json", "NoSuchSections.json"}) {
        game_test::TempFolder copy;
        // The test edits a copy, so the shipped settings stay untouched. The rest of the folder
        // comes along, which leaves the changed field as the one difference from a good set.
        std::filesystem::copy(settings, copy.Path(), std::filesystem::copy_options::recursive);
        auto record = engine::JsonSettingsReader::ParseFile(copy.Path() / "PlovetsAnalyticSystemParameters.json");
        record["SectionsFile"] = name;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before ReadFile opens it.
        std::ofstream(copy.Path() / "PlovetsAnalyticSystemParameters.json") << record.dump(2);
        try {
            (void)PlovetsAnalyticSystemParameters::ReadFile(copy.Path() / "PlovetsAnalyticSystemParameters.json");
            // Reached when ReadFile did not throw. It records a failure without ending the test,
            // so the other name is still tried.
            ADD_FAILURE() << "accepted " << name;
        } catch (const std::exception& error) {
            const std::string what = error.what();
            // The message may name either the field or the missing file; both lead a reader to the
            // wrong entry.
            EXPECT_TRUE(what.find("SectionsFile") != std::string::npos ||
                        what.find("NoSuchSections.json") != std::string::npos)
                << what;
        }
    }
}

TEST(AnalyticUtilityTest, InputCountAndUnknownValues) {
    using GameplayRecording::GameplayActionRecord;
    using T = GameplayRecording::GameplayActionType;
    const std::vector<GameplayActionRecord> records{
        {T::StageStarted, {}},   {T::BlockPickedUp, {}},           {T::BlockPlaced, {}},
        {T::BlockPickedUp, {}},  {T::GridCellHighlighted, {}},     {T::BlockReturnedToSpawnPos, {}},
        {T::BoosterUsed, {}}};
    // Four of the seven records count as player input, so the result is not simply the length of
    // the list.
    EXPECT_EQ(AnalyticUtility::GetUserInputCount(&records), 4);
    // A missing recording counts as no input, so callers need no check of their own.
    EXPECT_EQ(AnalyticUtility::GetUserInputCount(nullptr), 0);
    // Values outside the known kinds give an empty name instead of an error. The casts are needed
    // to make such values at all.
    EXPECT_EQ(AnalyticUtility::GetBoosterName(static_cast<CoreGameplay::Systems::Boosters::BoosterType>(9)), "");
    EXPECT_EQ(AnalyticUtility::GetRewardTierName(static_cast<LevelRewardTier>(7)), "");
    // Each 16-bit unit becomes hexadecimal digits: the single unit 0x8A7F turns into the four
    // characters 8A7F.
    EXPECT_EQ(AnalyticUtility::GetGameplayRecordData(u"\x8A7F"), "8A7F");
}

}  // namespace
}  // namespace korvel::Plovets::Infrastructure::Analytic

namespace korvel::Plovets::Infrastructure::Analytic {
namespace {

// One launch whose remote configuration gives `group` (none when empty).
std::vector<std::string> LaunchWithGroup(const std::filesystem::path& folder,
                                         const std::string& group, TrackerRun*& out,
                                         std::unique_ptr<TrackerRun>& holder) {
    // Lies beside the save folder, not in it, so the remote values can change between launches
    // while the saved state carries on.
    const auto values = folder / "remote.json";
    std::ofstream(values, std::ios::trunc)
        << (group.empty() ? std::string("{}")
                          : "{\"Utility.ABTest.GroupName\": \"" + group + "\"}");
    // The factory has to know the remote configuration system before the registry is created from
    // an entry that names it.
    auto factory = std::make_shared<korvel::Commons::Support::SupportSystemFactory>();
    korvel::Commons::RemoteConfig::RemoteConfigSupport::Register(*factory, nullptr);
    auto parameters = std::make_shared<korvel::Commons::Support::SupportSystemParameters>();
    korvel::Commons::Support::SystemEntry entry;
    // The system is chosen by these two strings, so a misspelling would show up when the test runs
    // and not when it is compiled.
    entry.TypeName = "RemoteConfigSystem";
    entry.NameSpace = "korvel.commons.remoteconfig.RemoteSystem";
    entry.IsEssentialToLaunch = true;
    auto source = std::make_shared<korvel::Commons::RemoteConfig::RemoteConfigSourceParameters>();
    source->ValuesFile = values.string();
    entry.Parameters = source;
    parameters->Record.push_back(entry);
    auto registry = korvel::Commons::Support::SupportSystem::Create(parameters, factory);
    // The new run is built before the assignment destroys the one the holder had. Callers
    // therefore reset the holder first; otherwise the new run would open the store before the old
    // one had written it.
    holder = std::make_unique<TrackerRun>(folder / "save");
    // Does not own the run; it is valid until the holder is reset or filled again.
    out = holder.get();
    // The services wave connects the tracker before it reads the group.
    registry->OnInitializationCompleted().Subscribe([&] { holder->Connect(); });
    holder->tracker->SubscribeSupportInitialization(*registry);
    // Completion is expected to be raised within this call, since the names are read directly
    // afterwards.
    registry->Initialize();
    return holder->fanOut->Names();
}

TEST(PlovetsAnalyticTrackerTest, TheABGroupIsAllocatedOnceAndItsChangesReported) {
    game_test::TempFolder folder;
    TrackerRun* run = nullptr;
    std::unique_ptr<TrackerRun> holder;
    // First launch over an empty save: the group is new, so it is reported as an allocation and
    // the listener gets the one-name callback.
    auto names = LaunchWithGroup(folder.Path(), "B1", run, holder);
    EXPECT_EQ(names, (std::vector<std::string>{"INSTALLED_STORE", "TESTGROUP_ALLOCATED"}));
    EXPECT_EQ(run->fanOut->sent[1].Text("GROUP_NAME"), "B1");
    EXPECT_EQ(run->listener->calls, (std::vector<std::string>{"to B1"}));
    EXPECT_EQ(run->tracker->Persistence().abGroupName, "B1");
    // Destroying the run writes B1 to the save, which the next launch compares against.
    holder.reset();

    // The same group again sends nothing, and INSTALLED_STORE is not repeated either, because both
    // facts were saved.
    names = LaunchWithGroup(folder.Path(), "B1", run, holder);
    EXPECT_TRUE(names.empty());
    holder.reset();

    // The remote group B2 differs from the saved B1, so a change with both names is reported in
    // place of an allocation.
    names = LaunchWithGroup(folder.Path(), "B2", run, holder);
    EXPECT_EQ(names, (std::vector<std::string>{"TESTGROUP_CHANGED"}));
    EXPECT_EQ(run->fanOut->sent[0].Text("OLD_TESTGROUP_NAME"), "B1");
    EXPECT_EQ(run->fanOut->sent[0].Text("NEW_TESTGROUP_NAME"), "B2");
    EXPECT_EQ(run->listener->calls, (std::vector<std::string>{"B1 -> B2"}));
    holder.reset();

    // Without a remote value the tracker gives "#NOT_UPDATED#" as its group name and not the B2
    // saved by the launch before.
    names = LaunchWithGroup(folder.Path(), "", run, holder);
    EXPECT_EQ(run->tracker->ABGroupName(), "#NOT_UPDATED#");
}

}  // namespace
}  // namespace korvel::Plovets::Infrastructure::Analytic
