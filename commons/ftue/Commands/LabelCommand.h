// What the label commands share: one label parameter.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

// Build stores the one label word, and a derived command's Execute passes it to the flow
// controller, so Build must have succeeded first.
class LabelCommand : public FtueCommandBase {
public:
    [[nodiscard]] std::optional<std::vector<FtueParameterType>> ParameterTypes() const override {
        return std::vector<FtueParameterType>{FtueParameterType::String};
    }
    [[nodiscard]] bool Build(const std::vector<std::string>& parameters,
                             std::string& reason) override {
        // Cleared before the check, so a refused line leaves no label from an earlier one.
        label.clear();
        const bool fits = CommandTools::CheckParameterIntegrity(*this, parameters, reason);
        if (fits) {
            label = parameters[0];
        }
        return fits;
    }

protected:
    std::string label;
};

}  // namespace korvel::Commons::Ftue::Commands
