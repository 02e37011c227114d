// The bookstore's task list, purchases and completions.
#include "game/Metagame/Tasks/TaskSystem.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/serialization/JsonFieldError.h"
#include "engine/serialization/JsonFieldReader.h"
#include "engine/serialization/MissingFieldPolicy.h"

namespace korvel::Plovets::Metagame {

// Tracks the current section's tasks from available to bought to complete. Initialize comes first:
// it stores the collaborators and marks the saved tasks complete, and the queries then work from
// each task's IsComplete flag and the provider's current section. A purchase takes two steps,
// CreatePendingTask and later CompletePendingTask, which charges the price and records the id.
// Remote prices change the same task objects, so a pending task is charged whatever it costs at
// completion.
std::shared_ptr<TaskSystem> TaskSystem::Create(korvel::Commons::Persistence& store) {
    return std::make_shared<TaskSystem>(store);
}

void TaskSystem::Initialize(
    const std::shared_ptr<korvel::Commons::ISystemParameters>& record,
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem> wallet,
    std::shared_ptr<ITaskCompletionHandler> handler,
    std::shared_ptr<ICurrentSectionProvider> provider) {
    parameters = std::dynamic_pointer_cast<TaskSystemParameters>(record);
    if (!parameters || !parameters->Sections) {
        throw std::invalid_argument(
            "[TaskSystem] The settings record is not a TaskSystemParameters with sections");
    }
    currencySystem = std::move(wallet);
    taskCompletionHandler = std::move(handler);
    currentSectionProvider = std::move(provider);
    persistentData =
        store.GetCheckedData<TasksPersistentData>(PersistenceKey,
                                                  std::make_shared<TasksPersistentData>());
    // Guarantees a record to append to, as later completions use persistentData without a null
    // check.
    if (!persistentData) {
        persistentData = std::make_shared<TasksPersistentData>();
        store.SetData(PersistenceKey, persistentData);
    }
    const auto& done = persistentData->CompletedTasks;
    for (const auto& section : parameters->Sections->All) {
        for (const auto& task : section->Tasks) {
            // The search starts from the tasks, so a saved id that matches no task is passed over
            // and stays in the list.
            if (std::find(done.begin(), done.end(), task->ID()) != done.end()) {
                // Only marks the task; restoring a save charges nothing and does not notify the
                // handler.
                task->Complete();
            }
        }
    }
}

void TaskSystem::UpdateParametersWithRemoteData(const std::string& remoteData) {
    // A separate record, so text that fails partway through changes no price.
    RemoteTaskData data;
    bool parsed = false;
    if (!remoteData.empty()) {
        try {
            const auto json = nlohmann::json::parse(remoteData);
            engine::JsonFieldReader("remote task data", "TaskSystem",
                                    engine::MissingFieldPolicy::Reject)
                .Read(json, data);
            parsed = true;
        } catch (const std::exception&) {
            parsed = false;
        }
    }
    if (!parsed) {
        engine::Debug::LogWarning("[TaskSystem] Invalid remote data. Using defaults. \n" +
                                  remoteData);
        return;
    }
    std::unordered_map<std::string, RemoteTask> entries;
    for (const auto& entry : data.data) {
        if (!entries.emplace(entry.taskId, entry).second) {
            engine::Debug::LogWarning("[TaskSystem] Remote data names task '" + entry.taskId +
                                      "' more than once; the first entry is used.");
        }
    }
    for (const auto& refused : parameters->Sections->OverrideTaskDataWithRemote(entries)) {
        // The refused ids must be keys of entries, because at() throws for an unknown one.
        engine::Debug::LogWarning("[TaskSystem] Remote data gives task '" + refused +
                                  "' a currency the bookstore does not list ('" +
                                  entries.at(refused).currencyType +
                                  "'); its authored price is kept.");
    }
}

// Points into the section's own list without copying it, so the result is good only while that
// section lives.
const TaskSystem::TaskList* TaskSystem::CurrentTasks() const {
    auto current = currentSectionProvider ? currentSectionProvider->Current() : nullptr;
    return current ? &current->Tasks : nullptr;
}

std::string TaskSystem::GetSectionName() const {
    auto current = currentSectionProvider ? currentSectionProvider->Current() : nullptr;
    return current ? current->displayName : std::string();
}

std::optional<TaskSystem::TaskList> TaskSystem::GetAllAvailableTasks() const {
    const TaskList* tasks = CurrentTasks();
    // No value means there is no section or it has no tasks; an empty list means it has tasks but
    // none is open now. HasAtLeastOneAffordableTask depends on the difference.
    if (tasks == nullptr || tasks->empty()) {
        return std::nullopt;
    }
    TaskList available;
    for (const auto& task : *tasks) {
        if (!task->IsComplete && task->DependenciesComplete()) {
            available.push_back(task);
        }
    }
    return available;
}

int TaskSystem::GetRemainingIncompleteTaskCount() const {
    const TaskList* tasks = CurrentTasks();
    if (tasks == nullptr) {
        return 0;
    }
    return static_cast<int>(std::count_if(tasks->begin(), tasks->end(),
                                          [](const auto& task) { return !task->IsComplete; }));
}

TaskSystem::TasksData TaskSystem::GetTasksData() const {
    const TaskList* tasks = CurrentTasks();
    if (tasks == nullptr) {
        return {};
    }
    const int total = static_cast<int>(tasks->size());
    // With 5 tasks of which 2 are incomplete, completed is 3. It can't be derived from the
    // available list, which leaves out tasks still waiting for their dependencies.
    return {GetAllAvailableTasks(), total - GetRemainingIncompleteTaskCount(), total};
}

float TaskSystem::GetTaskProgressAmount() const {
    const TaskList* tasks = CurrentTasks();
    if (tasks == nullptr || tasks->empty()) {
        return 0.0F;
    }
    // Float keeps the fraction: 3 of 4 tasks done gives 0.75, where integer division would give 0.
    // The empty list has already returned, so total is not zero.
    const auto total = static_cast<float>(tasks->size());
    return (total - static_cast<float>(GetRemainingIncompleteTaskCount())) / total;
}

bool TaskSystem::HasAtLeastOneAffordableTask() const {
    const auto available = GetAllAvailableTasks();
    if (!available) {
        // A new player is sent to the bookstore.
        return currentSectionProvider && !currentSectionProvider->HasEverOpenedMeta();
    }
    // Only the first two available tasks count: if a third is the only one the player can pay for,
    // the answer is still false. An empty list skips the loop.
    const auto shown = std::min<std::size_t>(available->size(), DISPLAYED_TASK_COUNT);
    for (std::size_t i = 0; i < shown; ++i) {
        const auto& task = (*available)[i];
        int missing = 0;
        if (currencySystem->CanAffordCurrencyAmount(task->RequiredCurrency().currencyId,
                                                    task->Cost(), missing)) {
            return true;
        }
    }
    return false;
}

void TaskSystem::CreatePendingTask(const std::shared_ptr<Task>& task) {
    // Replaces a task that was still pending, which is then neither charged nor completed.
    pendingTask = task;
    taskCompletionHandler->SetTaskIsPending(task);
}

void TaskSystem::CompletePendingTask() {
    if (!pendingTask) {
        return;
    }
    // Cleared before any outside call, so a repeated call, even one made from the handler, returns
    // early and doesn't charge twice.
    auto task = std::exchange(pendingTask, nullptr);
    currencySystem->RemoveCurrency(task->RequiredCurrency().currencyId, task->Cost(), true);
    persistentData->CompletedTasks.push_back(task->ID());
    task->Complete();
    // Written with the store's next save.
    store.SetData(PersistenceKey, persistentData);
    // Comes last, so the handler already finds the task complete, its id recorded and nothing
    // pending.
    taskCompletionHandler->SetPendingTaskCompleted();
}

}  // namespace korvel::Plovets::Metagame
