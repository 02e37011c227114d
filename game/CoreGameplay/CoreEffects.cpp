// The running game's board effects.
#include "game/CoreGameplay/CoreEffects.h"

#include "game/Gameflow/GameFx/GameFxRaiser.h"
#include "game/Infrastructure/Haptics/HapticRequest.h"

namespace korvel::Plovets::CoreGameplay {

// Passes both requests straight on to free functions and keeps no state of its own.
void CoreEffects::RaiseFx(Gameflow::GameFx::GameFxEvents id) {
    Gameflow::GameFx::RaiseFxEvent(id);
}

void CoreEffects::RequestHaptic(Infrastructure::HapticFeedbackType type) {
    // The qualifier matters: a bare RequestHaptic would find this member and call itself.
    Infrastructure::RequestHaptic(type);
}

}  // namespace korvel::Plovets::CoreGameplay
