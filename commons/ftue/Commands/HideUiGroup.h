// Script command "HideUiGroup ID": hides every target of a group.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class HideUiGroup final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "HideUiGroup"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.HideUiGroup(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
