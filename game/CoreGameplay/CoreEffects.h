// The running game's board effects: effect events go to the game flow's effect bus and
// haptics to the infrastructure's haptic system, once those exist. The core feature hands
// this to the level manager; it is the one place the board's effects meet the registry.
#pragma once

#include "game/CoreGameplay/LevelSystems/ICoreEffects.h"

namespace korvel::Plovets::CoreGameplay {

class CoreEffects final : public LevelSystems::ICoreEffects {
public:
    void RaiseFx(Gameflow::GameFx::GameFxEvents id) override;
    void RequestHaptic(Infrastructure::HapticFeedbackType type) override;
};

}  // namespace korvel::Plovets::CoreGameplay
