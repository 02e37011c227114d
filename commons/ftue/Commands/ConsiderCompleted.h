// Script command "ConsiderCompleted": records the flow as completed now; it
// runs on, but is neither resumed nor triggered again.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class ConsiderCompleted final : public FtueCommandBase {
public:
    [[nodiscard]] std::string Name() const override { return "ConsiderCompleted"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        flowController->ConsiderFtueAsComplete();
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Commons::Ftue::Commands
