// Script command "StopAnimation ANIMATION": stops and hides the tutorial animation named ANIMATION; finishes at once.
#pragma once

#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"
#include "game/Gameflow/FtueFlow/Domain/FtueAnimationTypes.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

class StopAnimation final : public OptionCommand<Domain::FtueAnimationTypes, Domain::FtueAnimationTypeNames.size()> {
public:
    StopAnimation() : OptionCommand(Domain::FtueAnimationTypeNames, "Hide Animation > Unsupported animation type:") {}
    [[nodiscard]] std::string Name() const override { return "StopAnimation"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        GameControl().HideFtueUiAnimation(option);
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
