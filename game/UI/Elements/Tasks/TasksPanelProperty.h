// The tasks panel's view model, one for the run and refilled at every opening: the current
// section's name and progress, its available tasks with whether the wallet can pay each, the
// buy and close commands, and the failure message event a refused purchase raises.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commons/sorbel/Elements/IPanelProperty.h"
#include "engine/core/Event.h"
#include "game/Metagame/Tasks/Task.h"

namespace korvel::Plovets::UI::Elements::Tasks {

class TasksPanelProperty final : public korvel::Commons::Sorbel::IPanelProperty {
public:
    [[nodiscard]] bool UsesOverlay() const override { return true; }

    std::string SectionName;
    std::vector<std::shared_ptr<Metagame::Task>> ActiveTasks;
    int CompletedTaskCount = 0;
    int TotalTaskCount = 0;
    // The current section has no task list (it is coming soon).
    bool hasNoTasks = false;
    // Whether the wallet holds a task's price; asked when the panel opens.
    std::function<bool(const Metagame::Task&)> CanAfford;
    std::function<void(const std::shared_ptr<Metagame::Task>&)> OnCompleteTaskCommand;
    std::function<void()> OnCloseTaskPanelCommand;

    engine::Event<const std::string&> OnCompleteTaskFailed;
    // Raises only when someone listens.
    void TriggerCompleteTaskFailed(const std::string& message) {
        if (OnCompleteTaskFailed.ListenerCount() > 0)
            OnCompleteTaskFailed.Raise(message);
    }
};

}  // namespace korvel::Plovets::UI::Elements::Tasks
