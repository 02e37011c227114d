// Script command "MoveUiTargetOverTheOverlay ID": lifts a target above the tutorial overlay.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class MoveUiTargetOverTheOverlay final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "MoveUiTargetOverTheOverlay"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.MoveFtueTargetOverTheOverlay(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
