// The colours of one look of a square: its background, its screw and its letter.
#pragma once

#include "engine/math/Color.h"

namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks {

// Groups three colours with a duration for each, and lists them for a visitor under keys equal to
// the member names.
struct BlockColorSettings {
    engine::Color blockColor = engine::Color::white();
    engine::Color screwColor = engine::Color::white();
    engine::Color letterColor = engine::Color::black();
    float blockColorDuration = 0.2f;
    float screwColorDuration = 0.2f;
    float letterColorDuration = 0.2f;

    template <class V>
    void Fields(V& v) {
        v("blockColor", blockColor);
        v("screwColor", screwColor);
        v("letterColor", letterColor);
        v("blockColorDuration", blockColorDuration);
        v("screwColorDuration", screwColorDuration);
        v("letterColorDuration", letterColorDuration);
    }

    // Compares the durations as well as the colours, so two looks with equal colours but a
    // blockColorDuration of 0.2 and 0.3 count as different.
    friend bool operator==(const BlockColorSettings&, const BlockColorSettings&) = default;
};

}  // namespace korvel::Plovets::CoreGameplay::LevelSystems::Blocks
