// Script command "DeactivateCinematicOverlay": hides the cinematic overlay; finishes at once.
#pragma once

#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class DeactivateCinematicOverlay final : public GameCommandBase {
public:
    [[nodiscard]] std::string Name() const override { return "DeactivateCinematicOverlay"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        control->HideCinematicOverlay();
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
