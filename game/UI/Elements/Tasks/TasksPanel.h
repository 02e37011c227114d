// The tasks panel over the home screen: the current section's name, its progress ("2/5" and a
// bar) and at most two available tasks as rows, made from the row template as needed; a
// coming-soon section shows "Future Section Here" and nothing else. A refused purchase shows
// its message with the "Display" animation. A click on the overlay closes it.
#pragma once

#include <functional>
#include <vector>

#include "commons/sorbel/Elements/UiPanel.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/Elements/Common/NotificationMessage.h"
#include "game/UI/Elements/Tasks/TaskIndicator.h"
#include "game/UI/Elements/Tasks/TasksPanelProperty.h"

namespace korvel::Plovets::UI::Elements::Tasks {

class TasksPanel final : public korvel::Commons::Sorbel::UiPanel<TasksPanelProperty> {
public:
    static constexpr const char* DisplayTrigger = NotificationMessage::DefaultDisplayTrigger;
    static constexpr int MaxRows = 2;

    engine::Handle<engine::GameObject> noTasksObject;
    engine::Handle<engine::GameObject> progressBarGo;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::Text> sectionNameText;
    engine::Handle<engine::Text> progressText;
    engine::Handle<engine::Slider> progressFillSlider;
    engine::Handle<engine::Transform> contentParent;
    engine::Handle<engine::Animator> notificationMsgAnimator;
    engine::Handle<engine::Text> notificationMsgTxt;
    // Makes one row under the given parent (the authored row template).
    std::function<TaskIndicator&(engine::Transform&, int index)> rowTemplate;
    // Told when the panel closes (a tutorial target waits for it).
    engine::Event<> closeTarget;

    void CloseTaskPanelCommand();
    void OnOverlayInteraction(korvel::Commons::Sorbel::InteractionType type, int priority) override;

    [[nodiscard]] const std::vector<engine::Handle<TaskIndicator>>& TaskIndicators() const {
        return taskIndicators;
    }

protected:
    void OnOpened() override;
    void OnClosed() override;

private:
    void UpdateTaskIndicators();
    void ShowFailure(const std::string& message);
    void CompleteTaskCommand(const std::shared_ptr<Metagame::Task>& task);

    std::vector<engine::Handle<TaskIndicator>> taskIndicators;
    engine::Subscription completeTaskFailed_;
};

}  // namespace korvel::Plovets::UI::Elements::Tasks
