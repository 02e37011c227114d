// The payload of the ambient-sound effect: where an emitter is, whether it
// now plays, which loop, and which emitter it is.
#pragma once

#include "commons/fx/FxArguments.h"
#include "engine/math/Vector3.h"
#include "game/Gameflow/GameFx/EnvironmentalSounds.h"

namespace korvel::Plovets::Gameflow::GameFx {

struct EnvironmentalSoundEmitterEventArgs final : korvel::Commons::Fx::FxArguments::IEventArgs {
    EnvironmentalSoundEmitterEventArgs(engine::Vector3 position, bool active,
                                       EnvironmentalSounds soundType, int emitterId)
        : position(position), active(active), soundType(soundType), emitterId(emitterId) {}

    engine::Vector3 position;
    bool active;
    EnvironmentalSounds soundType;
    int emitterId;
};

}  // namespace korvel::Plovets::Gameflow::GameFx
