// Script command "SetInterrupt TYPE": arms the interrupt point TYPE; finishes at once.
#pragma once

#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"
#include "game/Gameflow/FtueFlow/Domain/FtueInterruptTypes.h"
#include "game/Gameflow/FtueFlow/FtueInterrupts.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

// Adds the inherited option to the armed set of the process-wide FtueInterrupts and reports the
// line as finished in the same call. The armed type outlives this command: it stays in the set
// until the game meets a matching interrupt point or ReleaseAll clears the set.
class SetInterrupt final : public OptionCommand<Domain::FtueInterruptTypes, Domain::FtueInterruptTypeNames.size()> {
public:
    SetInterrupt() : OptionCommand(Domain::FtueInterruptTypeNames, "SetInterrupt > Unsupported interrupt type:") {}
    [[nodiscard]] std::string Name() const override { return "SetInterrupt"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        FtueInterrupts::Instance().SetFlag(option);
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
