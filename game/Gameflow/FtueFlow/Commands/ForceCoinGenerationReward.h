// Script command "ForceCoinGenerationReward": makes the idle coin generator give its reward now; finishes at once.
#pragma once

#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class ForceCoinGenerationReward final : public GameCommandBase {
public:
    [[nodiscard]] std::string Name() const override { return "ForceCoinGenerationReward"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        control->ForceCoinGenerationReward();
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
