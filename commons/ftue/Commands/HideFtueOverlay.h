// Script command "HideFtueOverlay": hides the tutorial overlay; words after it are ignored.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class HideFtueOverlay final : public ControlActionCommand {
public:
    [[nodiscard]] std::string Name() const override { return "HideFtueOverlay"; }

protected:
    void Apply(IFtueControl& ftueControl) override { ftueControl.HideFtueOverlay(); }
};

}  // namespace korvel::Commons::Ftue::Commands
