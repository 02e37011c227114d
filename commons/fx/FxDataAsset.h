// A data record naming an effect id enumeration and an audio library; kept
// for the editor's sake, not read by the game.
#pragma once

#include <string>

#include "commons/audio/Library.h"

namespace korvel::Commons::Fx {

struct FxDataAsset {
    std::string fxEventTypeName;
    Audio::Library audioLibrary;

    template <class V>
    void Fields(V& v) {
        v("fxEventTypeName", fxEventTypeName);
        v("audioLibrary", audioLibrary);
    }
};

}  // namespace korvel::Commons::Fx
