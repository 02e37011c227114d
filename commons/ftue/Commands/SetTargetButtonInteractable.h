// Script command "SetTargetButtonInteractable ID": makes a target's button interactable.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class SetTargetButtonInteractable final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "SetTargetButtonInteractable"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.SetTargetButtonInteractable(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
