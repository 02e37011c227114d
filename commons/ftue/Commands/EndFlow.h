// Script command "EndFlow": ends the flow. It never finishes its line, so
// nothing follows; words after it are ignored.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class EndFlow final : public FtueCommandBase {
public:
    [[nodiscard]] std::string Name() const override { return "EndFlow"; }
    void Execute(std::function<void()>) override { flowController->EndFlow(); }
};

}  // namespace korvel::Commons::Ftue::Commands
