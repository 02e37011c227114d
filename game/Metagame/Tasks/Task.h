// A bookstore task: bought for its price, completed when its item is placed.
// Completion is not authored: it comes from the saved list at start-up.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commons/multiplecurrencysystem/Currency.h"
#include "game/Metagame/Tasks/RemoteTask.h"

namespace korvel::Plovets::Metagame {

class Task {
public:
    using Currency = korvel::Commons::MultipleCurrencySystem::Currency;

    Task(std::string id, std::string displayText, Currency requiredCurrency, int cost)
        : id(std::move(id)),
          displayText(std::move(displayText)),
          requiredCurrency(std::move(requiredCurrency)),
          cost(cost) {}
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    virtual void Complete() { IsComplete = true; }

    [[nodiscard]] const std::string& ID() const { return id; }
    [[nodiscard]] const std::string& DisplayText() const { return displayText; }
    [[nodiscard]] const Currency& RequiredCurrency() const { return requiredCurrency; }
    [[nodiscard]] int Cost() const { return cost; }
    // The section data owns every task; a task only refers to the ones it
    // needs, so tasks that need each other do not keep each other alive.
    [[nodiscard]] std::vector<std::shared_ptr<Task>> Dependencies() const {
        std::vector<std::shared_ptr<Task>> tasks;
        for (const auto& dependency : dependencies) {
            tasks.push_back(dependency.lock());
        }
        return tasks;
    }
    // A dependency whose task is gone counts as never complete.
    [[nodiscard]] bool DependenciesComplete() const {
        for (const auto& dependency : dependencies) {
            auto task = dependency.lock();
            if (!task || !task->IsComplete) {
                return false;
            }
        }
        return true;
    }
    void SetDependencies(const std::vector<std::shared_ptr<Task>>& tasks) {
        dependencies.assign(tasks.begin(), tasks.end());
    }
    void UpdateFromRemote(const RemoteTask& taskData,
                          const std::map<std::string, Currency>& currencyCache) {
        requiredCurrency = currencyCache.at(taskData.currencyType);
        cost = taskData.cost;
    }

    bool IsComplete = false;

private:
    std::string id;
    std::string displayText;
    Currency requiredCurrency;
    int cost;
    std::vector<std::weak_ptr<Task>> dependencies;
};

}  // namespace korvel::Plovets::Metagame
