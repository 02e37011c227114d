// Script command "ActivateCinematicOverlay": shows the cinematic overlay; finishes at once.
#pragma once

#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class ActivateCinematicOverlay final : public GameCommandBase {
public:
    [[nodiscard]] std::string Name() const override { return "ActivateCinematicOverlay"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        control->ActivateCinematicOverlay();
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
