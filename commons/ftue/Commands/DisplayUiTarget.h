// Script command "DisplayUiTarget ID": shows one tutorial target.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class DisplayUiTarget final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "DisplayUiTarget"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.DisplayTarget(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
