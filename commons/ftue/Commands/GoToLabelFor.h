// Script command "GoToLabelFor L N": a counted loop; the lines from label L
// to this one run N + 1 times, then the flow goes on after this line.
#pragma once

#include <stdexcept>

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class GoToLabelFor final : public FtueCommandBase {
public:
    [[nodiscard]] std::string Name() const override { return "GoToLabelFor"; }
    [[nodiscard]] std::optional<std::vector<FtueParameterType>> ParameterTypes() const override {
        return std::vector<FtueParameterType>{FtueParameterType::String, FtueParameterType::Int};
    }
    // A count that is no whole number throws std::invalid_argument: it is a
    // number-format error of the line, not a reason.
    [[nodiscard]] bool Build(const std::vector<std::string>& parameters,
                             std::string& reason) override {
        label.clear();
        if (!CommandTools::CheckParameterIntegrity(*this, parameters, reason)) {
            return false;
        }
        label = parameters[0];
        const auto count = CommandTools::ParseInt(parameters[1]);
        if (!count) {
            throw std::invalid_argument("GoToLabelFor > The count '" + parameters[1] +
                                        "' is not a whole number");
        }
        times = *count;
        return true;
    }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        flowController->GoToLabelFor(label, times);
        commandFinishedExecuting();
    }

private:
    std::string label;
    int times = 0;
};

}  // namespace korvel::Commons::Ftue::Commands
