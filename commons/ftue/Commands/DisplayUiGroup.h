// Script command "DisplayUiGroup ID": shows every target of a group.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class DisplayUiGroup final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "DisplayUiGroup"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.DisplayUiGroup(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
