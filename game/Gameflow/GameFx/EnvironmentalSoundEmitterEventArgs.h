// A placed item's ambience emitter turned on or off.
#pragma once

#include "commons/fx/FxArguments.h"
#include "engine/math/Vector3.h"
#include "game/Gameflow/GameFx/EnvironmentalSounds.h"

namespace korvel::Plovets::Gameflow::GameFx {

struct EnvironmentalSoundEmitterEventArgs final : korvel::Commons::Fx::FxArguments::IEventArgs {
    EnvironmentalSoundEmitterEventArgs(engine::Vector3 at, bool active, EnvironmentalSounds kind,
                                       int emitterId)
        : position(at), isActive(active), type(kind), guid(emitterId) {}
    engine::Vector3 position;
    bool isActive;
    EnvironmentalSounds type;
    int guid;  // the emitter's id
};

}  // namespace korvel::Plovets::Gameflow::GameFx
