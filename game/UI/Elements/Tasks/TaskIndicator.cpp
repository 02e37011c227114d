// A task row's set-up and its buttons.
#include "game/UI/Elements/Tasks/TaskIndicator.h"

#include <string>

namespace korvel::Plovets::UI::Elements::Tasks {

// Binds a row to one task and its callback, and fills whichever widgets are set. Initialize can
// run again to reuse the row for another task, and CompleteTaskCommand does nothing until a task
// and a callback are stored.
void TaskIndicator::Initialize(std::shared_ptr<Metagame::Task> task, bool affordable,
                               CompleteTask onCompleteTask) {
    task_ = std::move(task);
    onCompleteTask_ = std::move(onCompleteTask);
    // Without a task the texts and buttons stay as they were, but a press does nothing, because
    // the earlier task has already been replaced.
    if (!task_)
        return;
    if (auto* name = taskNameText.Get())
        name->SetText(task_->DisplayText());
    SetCostTexts(task_->Cost());
    if (auto* icon = currencyImage.Get(); icon != nullptr && currencyIcon) {
        const std::string glyph = currencyIcon(task_->RequiredCurrency().currencyId);
        if (!glyph.empty())
            icon->SetText(glyph);
    }
    if (auto* button = completeButton.Get())
        button->SetActive(affordable);
    if (auto* button = missingCurrencyCompleteButton.Get())
        button->SetActive(!affordable);
}

void TaskIndicator::SetCostTexts(int cost) {
    for (const auto& text : costTexts) {
        if (auto* t = text.Get())
            t->SetText(std::to_string(cost));
    }
}

void TaskIndicator::Toggle(bool active) { gameObject().SetActive(active); }

void TaskIndicator::CompleteTaskCommand() {
    if (onCompleteTask_ && task_)
        onCompleteTask_(task_);
}

}  // namespace korvel::Plovets::UI::Elements::Tasks
