// The tasks panel's presenter, owned by the home tab for the whole run: it fills its one view
// model from the task system when the panel opens, sends a bought task to the game flow (which
// checks the price and leaves the task waiting for its item), closes the panel when the
// purchase went through and otherwise has it say why ("Play levels to earn hammers").
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "commons/sorbel/Core/Sorbel.h"
#include "game/Infrastructure/Haptics/HapticSystem.h"
#include "game/Metagame/Tasks/Task.h"
#include "game/UI/Elements/Tasks/TasksPanelProperty.h"

namespace korvel::Plovets::Metagame {
class TaskSystem;
}  // namespace korvel::Plovets::Metagame

namespace korvel::Plovets::UI::Views {

class TaskView final {
public:
    static constexpr const char* NotEnoughCurrencyMessage = "Play levels to earn hammers";

    struct Services {
        std::shared_ptr<Infrastructure::HapticSystem> haptics;
        std::weak_ptr<Metagame::TaskSystem> tasks;
        // Whether the wallet holds an amount of a currency.
        std::function<bool(const std::string& currencyId, int amount)> canAfford;
        // The game flow's task purchase: answers whether the task could be bought.
        std::function<void(const std::shared_ptr<Metagame::Task>&, std::function<void(bool)>)>
            completeTask;
    };

    // root lives for the whole run.
    TaskView(korvel::Commons::Sorbel::Sorbel& root, Services services);
    TaskView(const TaskView&) = delete;
    TaskView& operator=(const TaskView&) = delete;

    // Nothing when the panel is open already.
    void OpenTasksPanel();
    // Closes the tasks panel, and the object-selection panel, whichever is open.
    void ClosePanel();
    void OnCompleteTaskCommand(const std::shared_ptr<Metagame::Task>& task);

    const std::shared_ptr<Elements::Tasks::TasksPanelProperty>& Property() const {
        return property_;
    }

private:
    void SetupProperty();
    void UpdateProperty();
    void OnTaskCompletionResult(bool success);
    void PlayButtonFeedback(const char* elementId);

    korvel::Commons::Sorbel::Sorbel& root_;
    Services services_;
    std::shared_ptr<Elements::Tasks::TasksPanelProperty> property_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvel::Plovets::UI::Views
