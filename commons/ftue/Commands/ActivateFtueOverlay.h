// Script command "ActivateFtueOverlay": shows the tutorial overlay; words after it are ignored.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class ActivateFtueOverlay final : public ControlActionCommand {
public:
    [[nodiscard]] std::string Name() const override { return "ActivateFtueOverlay"; }

protected:
    void Apply(IFtueControl& ftueControl) override { ftueControl.ActivateFtueOverlay(); }
};

}  // namespace korvel::Commons::Ftue::Commands
