// Script command "HideUiTarget ID": hides one tutorial target.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class HideUiTarget final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "HideUiTarget"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.HideTarget(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
