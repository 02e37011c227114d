// The bookstore's tasks: availability through dependencies, purchase and
// placement paying the price, affordability of the shown tasks, completion
// surviving a restart, remote price overrides, and the section data file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commons/Persistence/Persistence.h"
#include "engine/serialization/JsonFieldError.h"
#include "engine/support/EngineFixture.h"
#include "tests/game/support/FakeWallet.h"
#include "game/Metagame/Bookstore/BookstoreSectionsLoader.h"
#include "game/Metagame/Tasks/TaskSystem.h"
#include "game/Metagame/Tasks/UnlockableItemTask.h"

namespace korvel::Plovets::Metagame {
namespace {

namespace fs = std::filesystem;

using Wallet = game_test::FakeWallet;

// A currency value for tasks that a test builds by hand, without going through the loader.
Task::Currency Hammer() {
    Task::Currency hammer;
    hammer.currencyId = "hammer";
    return hammer;
}

// One fake plays both roles the task system needs: it says which section is current and receives
// the news about pending tasks. The journal keeps those calls in order. Listeners for completed
// sections are ignored, as these tests complete tasks only.
class Bookstore final : public ICurrentSectionProvider, public ITaskCompletionHandler {
public:
    bool IsSectionCompleted(const std::string&) const override { return false; }
    void RegisterOnSectionCompletedEvent(ISectionCompletedEventObserver*) override {}
    void UnregisterOnSectionCompletedEvent(ISectionCompletedEventObserver*) override {}
    std::shared_ptr<PlovetsMetaSection> Current() const override { return current; }
    bool HasEverOpenedMeta() const override { return everOpened; }
    void SetTaskIsPending(const std::shared_ptr<Task>& task) override {
        journal.push_back("pending " + task->ID());
    }
    void SetPendingTaskCompleted() override { journal.push_back("completed"); }

    std::shared_ptr<PlovetsMetaSection> current;
    bool everOpened = true;
    std::vector<std::string> journal;
};

// Two sections: A has no needs, B needs A, C needs a task of the second
// section that is never available.
nlohmann::json SampleData() {
    // Every task fills its slot with the same item, "lamp", which must therefore be in the item
    // list below. The slots have to differ, as the loader refuses one that is filled twice.
    const auto task = [](const char* id, int cost, std::vector<std::string> needs,
                         const char* slot) {
        return nlohmann::json{{"id", id},   {"text", std::string("Do ") + id},
                              {"currency", "hammer"}, {"cost", cost},
                              {"dependencies", needs}, {"slot", slot},
                              {"item", "lamp"}};
    };
    // Z and Y of the second section need each other, so neither can become available, and C, which
    // needs Z, stays blocked. The loader accepts such a circle, since both names exist.
    return nlohmann::json{
        {"currencies", {"hammer", "coin"}},
        {"items", {{{"id", "lamp"}, {"sprite", "lamp"}, {"options", {"green", "amber"}}}}},
        {"sections",
         {{{"id", "S1"}, {"displayName", "Front"}, {"isComingSoon", false},
           {"freeItemSlot", "S1/sign"}, {"nextSection", "S2"}, {"title", "t"},
           {"message", "m"},
           {"rewards",
            {{"currencies", {{{"currency", "coin"}, {"amount", 0}},
                             {{"currency", "coin"}, {"amount", 40}},
                             {{"currency", "hammer"}, {"amount", 2}}}},
             {"infiniteLivesSeconds", 600}}},
           {"tasks",
            {task("A", 3, {}, "S1/a"), task("B", 2, {"A"}, "S1/b"),
             task("C", 1, {"Z"}, "S1/c")}}},
          {{"id", "S2"}, {"displayName", "Back"}, {"isComingSoon", false},
           {"freeItemSlot", ""}, {"nextSection", ""}, {"title", ""}, {"message", ""},
           {"rewards", {{"currencies", nlohmann::json::array()}, {"infiniteLivesSeconds", 0}}},
           {"tasks", {task("Z", 1, {"Y"}, "S2/z"), task("Y", 1, {"Z"}, "S2/y")}}}}}};
}

// Gives each test its own save folder, a store over it and a running task system. Wallet and
// bookstore live as long as the fixture, while Start replaces the parameters and the system, which
// is what lets a test play a restart.
class TaskSystemTest : public engine::testing::EngineFixture {
protected:
    TaskSystemTest() {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's saves.
        folder_ = fs::temp_directory_path() /
                  ("tasks-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left, so that no task starts out completed.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The store must exist before Start, which creates the task system over it.
        store_ = std::make_unique<korvel::Commons::Persistence>(folder_);
        Start();
    }
    ~TaskSystemTest() override { fs::remove_all(folder_); }

    // A fresh start of the game over the same save folder.
    void Start() {
        parameters_ = std::make_shared<TaskSystemParameters>();
        // Reading the sections anew gives tasks with no progress, so any that are complete after a
        // restart must owe it to the store.
        parameters_->Sections = BookstoreSectionsLoader::Read(SampleData(), "sample.json");
        bookstore_->current = parameters_->Sections->All.front();
        tasks_ = TaskSystem::Create(*store_);
        // The bookstore is passed twice, once as the provider of the current section and once as
        // the handler of pending tasks.
        tasks_->Initialize(parameters_, wallet_, bookstore_, bookstore_);
    }
    // Looks through all sections, not just the current one, and returns null for an unknown id, so
    // callers must name a task that exists in the sample.
    std::shared_ptr<Task> TaskNamed(const std::string& id) const {
        for (const auto& section : parameters_->Sections->All) {
            for (const auto& task : section->Tasks) {
                if (task->ID() == id) {
                    return task;
                }
            }
        }
        return nullptr;
    }
    std::vector<std::string> Available() const {
        std::vector<std::string> ids;
        const auto available = tasks_->GetAllAvailableTasks();
        // Needs a current section: without one the list is absent, and value() would throw.
        for (const auto& task : available.value()) {
            ids.push_back(task->ID());
        }
        return ids;
    }
    // Buying and placing are separate steps, and the price is taken in the second. Tests that look
    // at the state in between call the two themselves.
    void BuyAndPlace(const std::string& id) {
        tasks_->CreatePendingTask(TaskNamed(id));
        tasks_->CompletePendingTask();
    }

    fs::path folder_;
    std::unique_ptr<korvel::Commons::Persistence> store_;
    std::shared_ptr<Wallet> wallet_ = std::make_shared<Wallet>();
    std::shared_ptr<Bookstore> bookstore_ = std::make_shared<Bookstore>();
    std::shared_ptr<TaskSystemParameters> parameters_;
    std::shared_ptr<TaskSystem> tasks_;
};

// Walks the first section from A to B and on to the point where only the blocked C is left, then
// takes the current section away.
TEST_F(TaskSystemTest, TasksBecomeAvailableAsTheirDependenciesComplete) {
    EXPECT_EQ(Available(), (std::vector<std::string>{"A"}));
    auto data = tasks_->GetTasksData();
    EXPECT_EQ(data.completed, 0);
    // Counts the current section's three tasks; the two of the second section are left out.
    EXPECT_EQ(data.total, 3);
    EXPECT_EQ(tasks_->GetSectionName(), "Front");

    wallet_->balances["hammer"] = 10;
    BuyAndPlace("A");
    EXPECT_EQ(Available(), (std::vector<std::string>{"B"}))
        << "C waits for a task of another section that never completes";
    BuyAndPlace("B");
    EXPECT_TRUE(Available().empty());
    EXPECT_TRUE(tasks_->GetAllAvailableTasks().has_value()) << "an empty list, not none";
    // Two of the three tasks are done, which leaves one and makes the progress 2/3.
    EXPECT_EQ(tasks_->GetRemainingIncompleteTaskCount(), 1);
    EXPECT_FLOAT_EQ(tasks_->GetTaskProgressAmount(), 2.0F / 3.0F);

    // Without a section there is no list at all, which differs from the empty list above, and the
    // progress is 0 although there is no total to divide by.
    bookstore_->current = nullptr;
    EXPECT_FALSE(tasks_->GetAllAvailableTasks().has_value());
    EXPECT_EQ(tasks_->GetTasksData().total, 0);
    EXPECT_FLOAT_EQ(tasks_->GetTaskProgressAmount(), 0.0F);
}

// Placing does not ask again whether the player can pay: with 2 hammers against a price of 3 the
// task still completes, and the balance ends at 0 instead of -1.
TEST_F(TaskSystemTest, ThePriceIsTakenWhenTheItemIsPlaced) {
    wallet_->balances["hammer"] = 2;  // below A's price of 3
    tasks_->CreatePendingTask(TaskNamed("A"));
    EXPECT_EQ(wallet_->balances["hammer"], 2) << "buying takes nothing yet";
    EXPECT_EQ(bookstore_->journal, (std::vector<std::string>{"pending A"}));
    tasks_->CompletePendingTask();
    EXPECT_EQ(wallet_->balances["hammer"], 0) << "the wallet stops at zero";
    EXPECT_TRUE(TaskNamed("A")->IsComplete);
    EXPECT_EQ(tasks_->PendingTask(), nullptr);
    EXPECT_EQ(bookstore_->journal, (std::vector<std::string>{"pending A", "completed"}));
    // The completed task is already in the store's data at this point, before anything has called
    // Save.
    EXPECT_EQ(store_->GetData<TasksPersistentData>(TaskSystem::PersistenceKey, nullptr)
                  ->CompletedTasks,
              (std::vector<std::string>{"A"}));

    tasks_->CompletePendingTask();  // no pending task: nothing
    EXPECT_EQ(bookstore_->journal.size(), 2U);
}

// A is placed and B only bought before the restart. Only the placed one comes back as complete, so
// B is on offer again and can be bought anew.
TEST_F(TaskSystemTest, CompletedTasksAreCompleteAgainAfterARestart) {
    wallet_->balances["hammer"] = 5;
    BuyAndPlace("A");
    tasks_->CreatePendingTask(TaskNamed("B"));  // bought, never placed
    // Save writes the data to the folder, and the new store reads it from there, so nothing
    // survives merely by staying in memory.
    store_->Save();
    store_ = std::make_unique<korvel::Commons::Persistence>(folder_);
    // Has to follow the change of store at once, because the task system held until now was
    // created over the former one.
    Start();
    EXPECT_TRUE(TaskNamed("A")->IsComplete);
    EXPECT_FALSE(TaskNamed("B")->IsComplete);
    EXPECT_EQ(tasks_->PendingTask(), nullptr) << "a pending task is not kept";
    EXPECT_EQ(Available(), (std::vector<std::string>{"B"}));
}

// The costs are 5, 5 and 1. With 2 hammers only the third task could be paid, and the expected
// answer is still no, so a task that far down the list does not count as shown.
TEST_F(TaskSystemTest, OnlyTheShownTasksCountForAffordability) {
    // A third section-free case: a section of three tasks with no needs.
    auto wide = std::make_shared<PlovetsMetaSection>();
    for (int cost : {5, 5, 1}) {
        // The id is taken from the list's size before the task is added, which gives W0, W1 and
        // W2.
        wide->Tasks.push_back(std::make_shared<UnlockableItemTask>(
            "W" + std::to_string(wide->Tasks.size()), "", Hammer(), cost));
    }
    // The last two rows both have no section and no hammers and differ only in whether the
    // bookstore was ever opened. That alone decides between yes for a new player and no for a
    // returning one.
    const struct {
        const char* name;
        std::shared_ptr<PlovetsMetaSection> section;
        int hammers;
        bool everOpened;
        bool affordable;
    } cases[] = {
        {"only the third is affordable", wide, 2, true, false},
        {"the first is affordable", wide, 5, true, true},
        {"a new player without a section", nullptr, 0, false, true},
        {"no section after a first visit", nullptr, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bookstore_->current = c.section;
        bookstore_->everOpened = c.everOpened;
        wallet_->balances["hammer"] = c.hammers;
        EXPECT_EQ(tasks_->HasAtLeastOneAffordableTask(), c.affordable);
    }
}

// A remote entry replaces both currency and price of a task, and an entry for an unknown task is
// passed over. The second half sends texts that must leave B as authored, at 2 hammers.
TEST_F(TaskSystemTest, RemotePricesReplaceTheAuthoredOnes) {
    tasks_->UpdateParametersWithRemoteData(
        R"({"data":[{"taskId":"A","currencyType":"coin","cost":0},
                    {"taskId":"nobody","currencyType":"coin","cost":9}]})");
    EXPECT_EQ(TaskNamed("A")->RequiredCurrency().currencyId, "coin");
    EXPECT_EQ(TaskNamed("A")->Cost(), 0);
    // No balance has been set yet in this test; a price of 0 is affordable with nothing.
    EXPECT_TRUE(tasks_->HasAtLeastOneAffordableTask()) << "free at once";
    wallet_->balances["coin"] = 4;
    BuyAndPlace("A");
    EXPECT_EQ(wallet_->balances["coin"], 4);

    // The warning ends with a line break, followed in the second row by the refused text itself.
    // The third row is valid JSON with a number where the list belongs. In the last row the price
    // of 0 must not be applied either, so an unlisted currency turns the whole entry down.
    const struct {
        const char* text;
        const char* warning;
    } refused[] = {
        {"", "[TaskSystem] Invalid remote data. Using defaults. \n"},
        {"{not json", "[TaskSystem] Invalid remote data. Using defaults. \n{not json"},
        {R"({"data":5})", "[TaskSystem] Invalid remote data. Using defaults. \n"},
        {R"({"data":[{"taskId":"B","currencyType":"gems","cost":0}]})",
         "[TaskSystem] Remote data gives task 'B' a currency the bookstore does not list"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        // Several rows expect the same opening words, so a line left from the row before could
        // pass for this one's.
        log_.lines.clear();
        tasks_->RemoteUpdate(c.text);
        EXPECT_TRUE(log_.Contains(c.warning));
        EXPECT_EQ(TaskNamed("B")->Cost(), 2);
        EXPECT_EQ(TaskNamed("B")->RequiredCurrency().currencyId, "hammer");
    }
}

// Each case spoils one field of the sample and expects an error with the file's name and the
// field's path. A missing price and a negative one are reported under the same path.
TEST(BookstoreSectionsLoaderTest, BadSectionDataNamesTheFileAndTheField) {
    // Where two entries clash, the later one is blamed: slot "S1/a" belongs to task A, and C is
    // reported. Renaming Y to A also leaves Z with a dependency that no longer exists; since the
    // id is the expected field, repeated ids have to be found before dependencies are looked up.
    const struct {
        const char* name;
        std::function<void(nlohmann::json&)> change;
        const char* field;
    } cases[] = {
        {"unknown currency", [](auto& d) { d["sections"][0]["tasks"][1]["currency"] = "gems"; },
         "sections[0].tasks[1].currency"},
        {"unknown dependency",
         [](auto& d) { d["sections"][0]["tasks"][1]["dependencies"][0] = "Q"; },
         "sections[0].tasks[1].dependencies[0]"},
        {"unknown item", [](auto& d) { d["sections"][1]["tasks"][0]["item"] = "sofa"; },
         "sections[1].tasks[0].item"},
        {"task listed twice", [](auto& d) { d["sections"][1]["tasks"][1]["id"] = "A"; },
         "sections[1].tasks[1].id"},
        {"slot filled twice", [](auto& d) { d["sections"][0]["tasks"][2]["slot"] = "S1/a"; },
         "sections[0].tasks[2].slot"},
        {"negative price", [](auto& d) { d["sections"][0]["tasks"][0]["cost"] = -1; },
         "sections[0].tasks[0].cost"},
        {"one look only", [](auto& d) { d["items"][0]["options"] = {"green"}; },
         "items[0].options"},
        {"unknown next section", [](auto& d) { d["sections"][0]["nextSection"] = "S9"; },
         "sections[0].nextSection"},
        {"missing price", [](auto& d) { d["sections"][0]["tasks"][0].erase("cost"); },
         "sections[0].tasks[0].cost"},
        {"reward in an unlisted currency",
         [](auto& d) { d["sections"][0]["rewards"]["currencies"][1]["currency"] = "gems"; },
         "sections[0].rewards.currencies[1].currency"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sample is built anew for each case, so only one field is wrong at a time.
        auto data = SampleData();
        c.change(data);
        try {
            (void)BookstoreSectionsLoader::Read(data, "BookstoreSections.json");
            // Records the failure and goes on, so one case that slips through does not hide the
            // results of the others.
            ADD_FAILURE() << "accepted";
        } catch (const engine::JsonFieldError& error) {
            const std::string text = error.what();
            EXPECT_NE(text.find("BookstoreSections.json"), std::string::npos) << text;
            EXPECT_NE(text.find(std::string("'") + c.field + "'"), std::string::npos) << text;
        }
    }
}

// Holds the shipped data to rules the loader does not state: enough tasks for each open section,
// prices above zero and in hammers only, and two or three looks for each item.
TEST(BookstoreSectionsLoaderTest, TheShippedBookstoreHasFourFullSectionsPricedInHammers) {
    const auto holder = BookstoreSectionsLoader::ReadFile(
        fs::path(PLOVETS_DEFAULT_ASSETS_DIR) / "Settings" / "BookstoreSections.json");
    int realSections = 0;
    for (const auto& section : holder->All) {
        // Sections marked as coming soon are neither checked nor counted, so adding one cannot
        // help reach the four.
        if (section->IsComingSoon) {
            continue;
        }
        ++realSections;
        SCOPED_TRACE(section->name);
        EXPECT_GE(section->Tasks.size(), 5U);
        int price = 0;
        for (const auto& task : section->Tasks) {
            EXPECT_EQ(task->RequiredCurrency().currencyId, "hammer");
            EXPECT_GT(task->Cost(), 0);
            price += task->Cost();
            // Only the first item of a task is looked at. The cast to a reference throws for
            // another kind of task, and at(0) throws for a task without items, so both end the
            // test as failures.
            const auto& item = *dynamic_cast<const UnlockableItemTask&>(*task).Items.at(0).item;
            EXPECT_GE(item.options.size(), 2U);
            EXPECT_LE(item.options.size(), 3U);
        }
        // The sum over the section matters here, not single prices: five tasks at 2 hammers each
        // would just reach the 10.
        EXPECT_GE(price, 10) << "a section takes several levels of hammers";
    }
    EXPECT_GE(realSections, 4);
}

}  // namespace
}  // namespace korvel::Plovets::Metagame
