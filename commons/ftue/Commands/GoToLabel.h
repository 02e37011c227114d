// Script command "GoToLabel L": continues at the line of label L.
#pragma once

#include "commons/ftue/Commands/LabelCommand.h"

namespace korvel::Commons::Ftue::Commands {

class GoToLabel final : public LabelCommand {
public:
    [[nodiscard]] std::string Name() const override { return "GoToLabel"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        flowController->GoToLabel(label);
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Commons::Ftue::Commands
