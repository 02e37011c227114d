// Script command "PlayAnimation ANIMATION": plays the tutorial animation named ANIMATION; finishes at once.
#pragma once

#include "game/Gameflow/FtueFlow/Commands/GameCommandBase.h"
#include "game/Gameflow/FtueFlow/Domain/FtueAnimationTypes.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

// Passes the enumerator held in the inherited option to the game's own UI control, then reports
// the line as finished within the same call. The script therefore moves on while the animation may
// still be showing, and taking it off the screen is left to a later StopAnimation line with the
// same name.
class PlayAnimation final : public OptionCommand<Domain::FtueAnimationTypes, Domain::FtueAnimationTypeNames.size()> {
public:
    PlayAnimation() : OptionCommand(Domain::FtueAnimationTypeNames, "Play Animation > Unsupported animation type:") {}
    [[nodiscard]] std::string Name() const override { return "PlayAnimation"; }
    void Execute(std::function<void()> commandFinishedExecuting) override {
        GameControl().PlayFtueUiAnimation(option);
        commandFinishedExecuting();
    }
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
