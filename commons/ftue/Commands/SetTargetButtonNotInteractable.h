// Script command "SetTargetButtonNotInteractable ID": makes a target's button not interactable.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class SetTargetButtonNotInteractable final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "SetTargetButtonNotInteractable"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.SetTargetButtonNotInteractable(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
