// Script command "ContinueInterrupt TYPE": runs the game flow parked at the interrupt point TYPE, inside this line; finishes at once.
#pragma once

#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"
#include "game/Gameflow/FtueFlow/Domain/FtueInterruptTypes.h"
#include "game/Gameflow/FtueFlow/FtueInterrupts.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class ContinueInterrupt final : public OptionCommand<Domain::FtueInterruptTypes, Domain::FtueInterruptTypeNames.size()> {
public:
    ContinueInterrupt() : OptionCommand(Domain::FtueInterruptTypeNames, "ContinueInterrupt > Unsupported interrupt type:") {}
    [[nodiscard]] std::string Name() const override { return "ContinueInterrupt"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        FtueInterrupts::Instance().ContinueOperation(option);
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
