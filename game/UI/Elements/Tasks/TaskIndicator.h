// One task row of the tasks panel: its text, its price in every price text, the price
// currency's icon, and either the buy button (the wallet can pay) or the missing-currency
// button, which asks for the task too so the panel can say why it cannot be bought.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/Metagame/Tasks/Task.h"

namespace korvel::Plovets::UI::Elements::Tasks {

class TaskIndicator final : public engine::Component {
public:
    using CompleteTask = std::function<void(const std::shared_ptr<Metagame::Task>&)>;

    engine::Handle<engine::Text> taskNameText;
    std::vector<engine::Handle<engine::Text>> costTexts;
    // The price currency's icon glyph.
    engine::Handle<engine::Text> currencyImage;
    engine::Handle<engine::GameObject> completeButton;
    engine::Handle<engine::GameObject> missingCurrencyCompleteButton;
    // The icon glyph per currency id; an unknown currency keeps the authored glyph.
    std::function<std::string(const std::string&)> currencyIcon;

    // affordable: whether the wallet holds the price now.
    void Initialize(std::shared_ptr<Metagame::Task> task, bool affordable,
                    CompleteTask onCompleteTask);
    void Toggle(bool active);
    void CompleteTaskCommand();

    [[nodiscard]] const std::shared_ptr<Metagame::Task>& GetTask() const { return task_; }

private:
    void SetCostTexts(int cost);

    std::shared_ptr<Metagame::Task> task_;
    CompleteTask onCompleteTask_;
};

}  // namespace korvel::Plovets::UI::Elements::Tasks
