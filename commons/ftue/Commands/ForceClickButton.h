// Script command "ForceClickButton ID": presses a target's button as if the player had.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class ForceClickButton final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "ForceClickButton"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.ForceClickButton(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
