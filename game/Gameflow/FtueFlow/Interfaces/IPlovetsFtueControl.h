// The game's own hands on the UI during a tutorial, beside the engine's
// control: its animations, its waits for player actions and its indicators.
#pragma once

#include <functional>
#include <string>

#include "commons/ftue/IFtueControl.h"
#include "game/Gameflow/FtueFlow/Domain/FtueAnimationTypes.h"
#include "game/Gameflow/FtueFlow/Domain/FtueUserActionTypes.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Interfaces {

class IPlovetsFtueControl : public virtual korvel::Commons::Ftue::IFtueControl {
public:
    virtual void PlayFtueUiAnimation(Domain::FtueAnimationTypes animation) = 0;
    virtual void HideFtueUiAnimation(Domain::FtueAnimationTypes animationType) = 0;
    // Calls `done` once, when the player next does the action (BlockDragged:
    // the next piece placed on the grid). One waiting callback per action.
    virtual void AwaitUserAction(Domain::FtueUserActionTypes actionType,
                                 std::function<void()> done) = 0;
    virtual void DisplayFtueIndicator(const std::string& indicatorId) = 0;
    virtual void HideFtueIndicator(const std::string& indicatorId) = 0;
};

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Interfaces
