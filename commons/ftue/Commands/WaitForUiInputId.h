// Script command "WaitForUiInputId ID": arms the target ID for input and
// finishes when the UI reports that id.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class WaitForUiInputId final : public FtueCommandBase {
public:
    [[nodiscard]] std::string Name() const override { return "WaitForUiInputId"; }
    [[nodiscard]] std::optional<std::vector<FtueParameterType>> ParameterTypes() const override {
        return std::vector<FtueParameterType>{FtueParameterType::String};
    }
    [[nodiscard]] bool Build(const std::vector<std::string>& parameters,
                             std::string& reason) override {
        inputId.clear();
        const bool fits = CommandTools::CheckParameterIntegrity(*this, parameters, reason);
        if (fits) {
            inputId = parameters[0];
        }
        return fits;
    }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        onCommandFinished = std::move(commandFinishedExecuting);
        waitingFor = inputId;
        control->ListenToInputId(inputId, [this](const std::string& id) { OnInputReceived(id); });
    }
    void Cancel() override {
        if (!waitingFor.empty()) {
            control->RemoveListener(waitingFor);
        }
        waitingFor.clear();
        onCommandFinished = nullptr;
    }

private:
    void OnInputReceived(const std::string& id) {
        if (id != waitingFor) {
            return;
        }
        control->RemoveListener(id);
        waitingFor.clear();
        auto finished = std::move(onCommandFinished);
        onCommandFinished = nullptr;
        if (finished) {
            finished();
        }
    }

    std::string inputId;
    // The id of the line now waiting; the command object may be rebuilt for
    // another line meanwhile.
    std::string waitingFor;
    std::function<void()> onCommandFinished;
};

}  // namespace korvel::Commons::Ftue::Commands
