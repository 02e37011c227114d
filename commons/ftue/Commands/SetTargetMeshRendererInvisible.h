// Script command "SetTargetMeshRendererInvisible ID": hides a scene target's mesh.
#pragma once

#include "commons/ftue/Commands/FtueCommandBase.h"

namespace korvel::Commons::Ftue::Commands {

class SetTargetMeshRendererInvisible final : public ControlTargetCommand {
public:
    [[nodiscard]] std::string Name() const override { return "SetTargetMeshRendererInvisible"; }

protected:
    void Apply(IFtueControl& ftueControl, const std::string& id) override {
        ftueControl.SetTargetMeshRendererInvisible(id);
    }
};

}  // namespace korvel::Commons::Ftue::Commands
