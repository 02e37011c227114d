// Script command "CameraFocusAtTarget ID": points the bookstore camera at the
// tutorial target ID; finishes at once.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class CameraFocusAtTarget final : public korvel::Commons::Ftue::Commands::ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "CameraFocusAtTarget"; }

protected:
    void Apply(korvel::Commons::Ftue::IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.FocusCameraAt(id);
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
