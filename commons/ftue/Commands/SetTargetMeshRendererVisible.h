// Script command "SetTargetMeshRendererVisible ID": shows a scene target's mesh.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class SetTargetMeshRendererVisible final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "SetTargetMeshRendererVisible"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.SetTargetMeshRendererVisible(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
