// The pieces' sounds: placed, picked up, returned and the like, all heard
// through its one-shot links.
#pragma once

#include "commons/fx/SoundHandlerBase.h"

namespace korvel::Plovets::Gameflow::GameFx {

class BlockSoundHandler final : public korvel::Commons::Fx::SoundHandlerBase {
public:
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
    }
};

}  // namespace korvel::Plovets::Gameflow::GameFx
