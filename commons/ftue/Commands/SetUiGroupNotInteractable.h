// Script command "SetUiGroupNotInteractable ID": makes the buttons of a group not interactable.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class SetUiGroupNotInteractable final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "SetUiGroupNotInteractable"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.SetButtonGroupNotInteractable(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
