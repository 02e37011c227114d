// Script command "ReleaseCamera": lets the bookstore camera go after a focus; finishes at once.
#pragma once

#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class ReleaseCamera final : public GameCommandBase {
public:
    [[nodiscard]] std::string Name() const override { return "ReleaseCamera"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        control->ReleaseCamera();
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
