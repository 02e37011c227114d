// The bookstore's tasks: which tasks of the current section are available,
// whether one is affordable, how far the section has come; the bought task
// waiting for its item, paid when the item is placed; the ids of completed
// tasks, kept under their save key; remote price overrides.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commons/Persistence/Persistence.h"
#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "game/Metagame/Bookstore/ICurrentSectionProvider.h"
#include "game/Metagame/Tasks/ITaskCompletionHandler.h"
#include "game/Metagame/Tasks/Task.h"
#include "game/Metagame/Tasks/TaskSystemParameters.h"
#include "game/Metagame/Tasks/TasksPersistentData.h"

namespace korvel::Plovets::Metagame {

class TaskSystem final {
public:
    static constexpr int DISPLAYED_TASK_COUNT = 2;
    static constexpr std::int32_t PersistenceKey = 16;

    using TaskList = std::vector<std::shared_ptr<Task>>;
    struct TasksData {
        std::optional<TaskList> available;  // none without a current section or tasks
        int completed = 0;
        int total = 0;
    };

    static std::shared_ptr<TaskSystem> Create(korvel::Commons::Persistence& store);
    explicit TaskSystem(korvel::Commons::Persistence& store) : store(store) {}
    TaskSystem(const TaskSystem&) = delete;
    TaskSystem& operator=(const TaskSystem&) = delete;

    // A record of another type is a std::invalid_argument. Loads the saved
    // ids and completes their tasks.
    void Initialize(
        const std::shared_ptr<korvel::Commons::ISystemParameters>& parameters,
        std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
            currencySystem,
        std::shared_ptr<ITaskCompletionHandler> taskCompletionHandler,
        std::shared_ptr<ICurrentSectionProvider> currentSectionProvider);

    // Applies the remote price text; text that is empty or does not parse
    // keeps every authored price, with a warning.
    void UpdateParametersWithRemoteData(const std::string& remoteData);
    void RemoteUpdate(const std::string& remoteData) { UpdateParametersWithRemoteData(remoteData); }

    [[nodiscard]] std::string GetSectionName() const;
    [[nodiscard]] TasksData GetTasksData() const;
    [[nodiscard]] std::optional<TaskList> GetAllAvailableTasks() const;
    [[nodiscard]] int GetRemainingIncompleteTaskCount() const;
    [[nodiscard]] bool HasAtLeastOneAffordableTask() const;
    // The completed share of the current section; 0 without one and for a
    // section without tasks (a coming-soon section).
    [[nodiscard]] float GetTaskProgressAmount() const;

    // The caller has checked the price; nothing is taken until the item is placed.
    void CreatePendingTask(const std::shared_ptr<Task>& task);
    // Takes the price, records the task complete and tells the bookstore;
    // nothing without a pending task.
    void CompletePendingTask();

    [[nodiscard]] const std::shared_ptr<Task>& PendingTask() const { return pendingTask; }
    [[nodiscard]] const TaskSystemParameters& Parameters() const { return *parameters; }

private:
    [[nodiscard]] const TaskList* CurrentTasks() const;

    korvel::Commons::Persistence& store;
    std::shared_ptr<TaskSystemParameters> parameters;
    std::shared_ptr<TasksPersistentData> persistentData;
    std::shared_ptr<korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem>
        currencySystem;
    std::shared_ptr<ITaskCompletionHandler> taskCompletionHandler;
    std::shared_ptr<ICurrentSectionProvider> currentSectionProvider;
    std::shared_ptr<Task> pendingTask;
};

}  // namespace korvel::Plovets::Metagame
