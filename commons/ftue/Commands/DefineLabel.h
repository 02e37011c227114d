// Script command "DefineLabel L": marks its own line as label L. Labels are
// recorded before the flow runs, so jumps forward work; reaching the line
// does nothing.
#pragma once

#include "commons/ftue/Commands/LabelCommand.h"

namespace korvel::Commons::Ftue::Commands {

class DefineLabel final : public LabelCommand {
public:
    [[nodiscard]] std::string Name() const override { return "DefineLabel"; }
    [[nodiscard]] bool RequiresPreprocess() const override { return true; }
    void Preprocess() override { flowController->AddLabel(label); }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Commons::Ftue::Commands
