// Script command "RestoreTargetUnderTheOverlay ID": puts a lifted target back under the overlay.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class RestoreTargetUnderTheOverlay final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "RestoreTargetUnderTheOverlay"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.RestoreFtueTargetUnderTheOverlay(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
