// Script command "SetUiGroupInteractable ID": makes the buttons of a group interactable.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class SetUiGroupInteractable final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "SetUiGroupInteractable"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.SetButtonGroupInteractable(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
