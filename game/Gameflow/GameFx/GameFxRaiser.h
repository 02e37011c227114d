// How game code raises its effect events: on the game flow's effect bus, and
// not at all before the game has one (headless tools, a game not yet started).
#pragma once

#include "commons/fx/FxArguments.h"
#include "game/Gameflow/GameFx/GameFxEvents.h"

namespace korvel::Plovets::Gameflow::GameFx {

void RaiseFxEvent(GameFxEvents id,
                  const korvel::Commons::Fx::FxArguments::IEventArgs* args = nullptr);

}  // namespace korvel::Plovets::Gameflow::GameFx
