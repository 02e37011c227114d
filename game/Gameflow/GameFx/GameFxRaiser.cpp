// Raising effect events through the game's registry.
#include "game/Gameflow/GameFx/GameFxRaiser.h"

#include "game/Gameflow/GameflowFeature.h"
#include "game/Init/GameSystems.h"

namespace korvel::Plovets::Gameflow::GameFx {

// Forwards the event to the current game flow's bus, looked up afresh on each call, and drops it
// when the flow or its bus is null.
void RaiseFxEvent(GameFxEvents id, const korvel::Commons::Fx::FxArguments::IEventArgs* args) {
    GameflowFeature* flux = Init::GameSystems::Flux();
    if (flux == nullptr || !flux->Fx()) {
        return;
    }
    flux->Fx()->Invoke(id, args);
}

}  // namespace korvel::Plovets::Gameflow::GameFx
