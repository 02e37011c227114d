// Script command "HideNarrative": hides the narrative dialog and finishes
// once it is hidden.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class HideNarrative final : public FtueCommandBase {
public:
    [[nodiscard]] std::string Name() const override { return "HideNarrative"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        narrativeProvider->HideNarrative(
            [finished = std::move(commandFinishedExecuting)](const std::string&) { finished(); });
    }
};

}  // namespace korvel::Commons::Ftue::Commands
