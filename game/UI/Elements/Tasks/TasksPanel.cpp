// The tasks panel's rows, progress and failure message.
#include "game/UI/Elements/Tasks/TasksPanel.h"

#include "game/UI/Elements/Common/NotificationMessage.h"

#include <algorithm>

#include <fmt/format.h>

namespace korvel::Plovets::UI::Elements::Tasks {

namespace {

// Fills the tasks panel each time it opens, using rows that are kept and reused between openings.
// A press in a row goes through CompleteTaskCommand to the property, and a failure comes back
// through OnCompleteTaskFailed to ShowFailure. That subscription is made in OnOpened and ends in
// OnClosed.
void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get())
        o->SetActive(shown);
}

}  // namespace

void TasksPanel::OnOpened() {
    // Starts from the layout with tasks, since an earlier opening may have left the panel in its
    // no-tasks state.
    Show(noTasksObject, false);
    Show(content, true);
    Show(progressBarGo, true);
    // Keeps a failure message from an earlier opening from showing again.
    if (auto* message = notificationMsgTxt.Get())
        message->gameObject().SetActive(false);
    if (property) {
        completeTaskFailed_ = property->OnCompleteTaskFailed.SubscribeScoped(
            [this](const std::string& message) { ShowFailure(message); });
        if (auto* name = sectionNameText.Get())
            name->SetText(property->SectionName);
        if (property->hasNoTasks) {
            Show(progressBarGo, false);
            Show(content, false);
            Show(noTasksObject, true);
            if (auto* name = sectionNameText.Get())
                name->SetText("Future Section Here");
        } else {
            UpdateTaskIndicators();
        }
    }
    UiPanel::OnOpened();
}

void TasksPanel::UpdateTaskIndicators() {
    const int completed = property->CompletedTaskCount;
    const int total = property->TotalTaskCount;
    if (auto* text = progressText.Get())
        text->SetText(fmt::format("{0}/{1}", completed, total));
    // 3 of 4 tasks fill the bar to 0.75; a total of zero gives an empty bar instead of a division
    // by zero.
    if (auto* slider = progressFillSlider.Get())
        slider->SetValueWithoutNotify(total > 0 ? static_cast<float>(completed) / total : 0.0f);
    // Every row is hidden first and only the filled ones are shown again, so a shorter task list
    // leaves no old rows behind.
    for (const auto& row : taskIndicators) {
        if (auto* r = row.Get())
            r->Toggle(false);
    }
    const int shown = std::min(static_cast<int>(property->ActiveTasks.size()), MaxRows);
    auto* parent = contentParent.Get();
    // Makes only the rows still lacking, each given its own index: with 2 rows and 4 tasks to
    // show, the new ones get 2 and 3. Without a template or parent none are made, which is why the
    // loop below also checks the number of rows.
    while (static_cast<int>(taskIndicators.size()) < shown && rowTemplate && parent != nullptr) {
        taskIndicators.emplace_back(
            &rowTemplate(*parent, static_cast<int>(taskIndicators.size())));
    }
    for (int i = 0; i < shown && i < static_cast<int>(taskIndicators.size()); ++i) {
        auto* row = taskIndicators[static_cast<std::size_t>(i)].Get();
        if (row == nullptr)
            continue;
        const auto& task = property->ActiveTasks[static_cast<std::size_t>(i)];
        // Without CanAfford a task counts as too expensive, so its row offers the missing-currency
        // button.
        const bool affordable = task && property->CanAfford && property->CanAfford(*task);
        row->Initialize(task, affordable,
                        [this](const std::shared_ptr<Metagame::Task>& t) { CompleteTaskCommand(t); });
        row->Toggle(true);
    }
}

void TasksPanel::CompleteTaskCommand(const std::shared_ptr<Metagame::Task>& task) {
    if (property && property->OnCompleteTaskCommand)
        property->OnCompleteTaskCommand(task);
}

void TasksPanel::ShowFailure(const std::string& message) {
    NotificationMessage::Show(notificationMsgTxt, notificationMsgAnimator, DisplayTrigger, message);
}

void TasksPanel::OnClosed() {
    completeTaskFailed_.Reset();
    closeTarget.Raise();
    UiPanel::OnClosed();
}

void TasksPanel::CloseTaskPanelCommand() {
    if (property && property->OnCloseTaskPanelCommand)
        property->OnCloseTaskPanelCommand();
}

// Only a click at priority 0 asks to close; other interactions leave the panel open.
void TasksPanel::OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int priority) {
    if (type == korvel::Commons::Sorbel::InteractionType::Click && priority == 0)
        CloseTaskPanelCommand();
}

}  // namespace korvel::Plovets::UI::Elements::Tasks
