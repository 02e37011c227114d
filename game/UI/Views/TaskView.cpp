// Opening and closing the tasks panel and buying a task from it.
#include "game/UI/Views/TaskView.h"

#include "commons/utilities/Debug/DebugWrapper.h"
#include "game/Metagame/Tasks/TaskSystem.h"
#include "game/UI/UIButtonData.h"
#include "game/UI/UIElementNames.h"

namespace korvel::Plovets::UI::Views {

using korvel::Commons::Utility::Debug::DebugWrapper;

// Connects the tasks panel to the task system through one shared property object. Opening copies
// the current task data into it, and the panel's commands come back through the callbacks set on
// it. A purchase is answered through a callback, possibly later, and that answer either closes the
// panels or triggers the failure message on the same property.
TaskView::TaskView(korvel::Commons::Sorbel::Sorbel& root, Services services)
    : root_(root), services_(std::move(services)) {
    SetupProperty();
}

void TaskView::SetupProperty() {
    property_ = std::make_shared<Elements::Tasks::TasksPanelProperty>();
    // These callbacks hold a plain this, so they must not be run once the view is gone, even if
    // someone still shares the property.
    property_->OnCompleteTaskCommand = [this](const std::shared_ptr<Metagame::Task>& task) {
        OnCompleteTaskCommand(task);
    };
    property_->OnCloseTaskPanelCommand = [this] { ClosePanel(); };
    property_->CanAfford = [this](const Metagame::Task& task) {
        // Without a canAfford service every task counts as too expensive.
        return services_.canAfford &&
               services_.canAfford(task.RequiredCurrency().currencyId, task.Cost());
    };
}

void TaskView::OpenTasksPanel() {
    if (root_.IsActive(UIElementNames::TasksPanel))
        return;
    UpdateProperty();
    auto result = root_.Open(UIElementNames::TasksPanel, property_);
    if (!result.IsSuccess()) {
        DebugWrapper::Log("Tasks Panel did not open successfully. Error: " +
                          result.error().message());
    }
}

void TaskView::UpdateProperty() {
    auto tasks = services_.tasks.lock();
    // With the task system gone, the panel still opens, showing whatever the property held before.
    if (!tasks)
        return;
    const auto data = tasks->GetTasksData();
    if (data.total == 0) {
        // The other fields keep their old values here, so hasNoTasks has to be read before them.
        property_->hasNoTasks = true;
        return;
    }
    property_->SectionName = tasks->GetSectionName();
    property_->ActiveTasks = data.available.value_or(Metagame::TaskSystem::TaskList{});
    property_->CompletedTaskCount = data.completed;
    property_->TotalTaskCount = data.total;
    property_->hasNoTasks = false;
}

void TaskView::OnCompleteTaskCommand(const std::shared_ptr<Metagame::Task>& task) {
    PlayButtonFeedback("TaskCompleteButton");
    if (!services_.completeTask)
        return;
    // The answer may come after this view is destroyed. The token dies with the view, so the
    // callback tests it before touching this.
    std::weak_ptr<bool> alive = alive_;
    services_.completeTask(task, [this, alive](bool success) {
        if (!alive.expired())
            OnTaskCompletionResult(success);
    });
}

void TaskView::OnTaskCompletionResult(bool success) {
    if (success) {
        ClosePanel();
        return;
    }
    property_->TriggerCompleteTaskFailed(NotEnoughCurrencyMessage);
}

void TaskView::ClosePanel() {
    const struct {
        const char* id;
        const char* name;
    } panels[] = {{UIElementNames::TasksPanel, "Tasks Panel"},
                  {UIElementNames::ObjectSelectionPanel, "Object Selection Panel"}};
    for (const auto& panel : panels) {
        // Each panel is handled on its own: a closed one is skipped without feedback, and a failed
        // close is logged without stopping the loop.
        if (!root_.IsActive(panel.id))
            continue;
        if (services_.haptics) {
            services_.haptics->Trigger(
                static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
        }
        auto result = root_.Close(panel.id);
        root_.TriggerSubElementEvent(UIElementNames::TasksPanel, "OnCloseTaskPanelCommand",
                                     UIElementNames::SubElementEvents::GenericButtonPress);
        if (!result.IsSuccess()) {
            DebugWrapper::Log(std::string(panel.name) +
                              " did not close successfully. Error: " + result.error().message());
        }
    }
}

void TaskView::PlayButtonFeedback(const char* elementId) {
    if (services_.haptics) {
        services_.haptics->Trigger(
            static_cast<Infrastructure::HapticFeedbackType>(UIButtonData::ButtonFeedback));
    }
    root_.TriggerSubElementEvent(UIElementNames::TasksPanel, elementId,
                                 UIElementNames::SubElementEvents::GenericButtonPress);
}

}  // namespace korvel::Plovets::UI::Views
