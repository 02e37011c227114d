// The 3D settings a channel gives its source for a positional entry.
#pragma once

#include <cstdint>

namespace korvel::Commons::Audio {

struct PositionalAudioSettings {
    float minDistance = 1.0f;
    float maxDistance = 500.0f;
    // The engine's distance roll-off kind: 0 logarithmic, 1 linear, 2 custom.
    std::int32_t rolloffMode = 0;
    float spread = 0.0f;
    float spatialBlend = 1.0f;
    float dopplerLevel = 1.0f;

    template <class V>
    void Fields(V& v) {
        v("minDistance", minDistance);
        v("maxDistance", maxDistance);
        v("rolloffMode", rolloffMode);
        v("spread", spread);
        v("spatialBlend", spatialBlend);
        v("dopplerLevel", dopplerLevel);
    }
};

}  // namespace korvel::Commons::Audio
