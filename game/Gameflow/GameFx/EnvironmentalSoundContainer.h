// The ambience of one kind of placed item: its clip and the silence
// between repetitions.
#pragma once

#include "commons/fx/ClipIdHolder.h"
#include "game/Gameflow/GameFx/EnvironmentalSounds.h"

namespace korvel::Plovets::Gameflow::GameFx {

struct EnvironmentalSoundContainer {
    EnvironmentalSounds type = EnvironmentalSounds::Workbench;
    float playInterval = 4.0f;
    korvel::Commons::Fx::ClipIdHolder clip;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("playInterval", playInterval);
        v("clip", clip);
    }
};

}  // namespace korvel::Plovets::Gameflow::GameFx
