// The game's command table.
#include "game/Gameflow/FtueFlow/Commands/GameFtueCommands.h"

#include "game/Gameflow/FtueFlow/Commands/ActivateCinematicOverlay.h"
#include "game/Gameflow/FtueFlow/Commands/AskForNotificationPermission.h"
#include "game/Gameflow/FtueFlow/Commands/CameraFocusAtTarget.h"
#include "game/Gameflow/FtueFlow/Commands/ContinueInterrupt.h"
#include "game/Gameflow/FtueFlow/Commands/DeactivateCinematicOverlay.h"
#include "game/Gameflow/FtueFlow/Commands/DisplayIndicator.h"
#include "game/Gameflow/FtueFlow/Commands/ForceCoinGenerationReward.h"
#include "game/Gameflow/FtueFlow/Commands/HideIndicator.h"
#include "game/Gameflow/FtueFlow/Commands/PlayAnimation.h"
#include "game/Gameflow/FtueFlow/Commands/ReleaseCamera.h"
#include "game/Gameflow/FtueFlow/Commands/SetInterrupt.h"
#include "game/Gameflow/FtueFlow/Commands/StopAnimation.h"
#include "game/Gameflow/FtueFlow/Commands/WaitForFlag.h"
#include "game/Gameflow/FtueFlow/Commands/WaitForGameState.h"
#include "game/Gameflow/FtueFlow/Commands/WaitForInputAction.h"

namespace korvel::Plovets::Gameflow::FtueFlow::Commands {

// Builds the table that pairs each script word with a factory for its command object. Both
// overloads give the same words: this one passes empty Services, so scripts can be checked without
// a running game, while the other hands the game's event and notification finder to the two
// commands that need them. Each factory call makes a new object, so the option one command stores
// in Build is not shared with another.
korvel::Commons::Ftue::FtueCommandSet GameFtueCommands::Set() { return Set(Services{}); }

korvel::Commons::Ftue::FtueCommandSet GameFtueCommands::Set(Services services) {
    korvel::Commons::Ftue::FtueCommandSet set;
    set.Add("ActivateCinematicOverlay", [] { return std::make_unique<ActivateCinematicOverlay>(); });
    // The finder is copied into the factory because services ends with this call. It runs only
    // when the command executes, so a notification service that becomes ready after the table is
    // built is still found; an empty finder leads to a logged warning and the script goes on.
    set.Add("AskForNotificationPermission", [find = services.notifications] {
        return std::make_unique<AskForNotificationPermission>(find);
    });
    set.Add("CameraFocusAtTarget", [] { return std::make_unique<CameraFocusAtTarget>(); });
    set.Add("ContinueInterrupt", [] { return std::make_unique<ContinueInterrupt>(); });
    set.Add("DeactivateCinematicOverlay", [] { return std::make_unique<DeactivateCinematicOverlay>(); });
    // An unknown indicator id is already refused in Build, but a control that is not the game's
    // shows up only in Execute, which throws.
    set.Add("DisplayIndicator", [] { return std::make_unique<DisplayIndicator>(); });
    set.Add("ForceCoinGenerationReward", [] { return std::make_unique<ForceCoinGenerationReward>(); });
    set.Add("HideIndicator", [] { return std::make_unique<HideIndicator>(); });
    set.Add("PlayAnimation", [] { return std::make_unique<PlayAnimation>(); });
    set.Add("ReleaseCamera", [] { return std::make_unique<ReleaseCamera>(); });
    set.Add("SetInterrupt", [] { return std::make_unique<SetInterrupt>(); });
    set.Add("StopAnimation", [] { return std::make_unique<StopAnimation>(); });
    set.Add("WaitForFlag", [] { return std::make_unique<WaitForFlag>(); });
    // Only the pointer is copied, so the event must outlive the set and the commands made from it.
    set.Add("WaitForGameState", [events = services.flowStateChanged] {
        return std::make_unique<WaitForGameState>(events);
    });
    set.Add("WaitForInputAction", [] { return std::make_unique<WaitForInputAction>(); });
    return set;
}

}  // namespace korvel::Plovets::Gameflow::FtueFlow::Commands
