// The time table: one clock entry per timed level, level names unique.
#pragma once

#include <vector>

#include "engine/serialization/Fields.h"
#include "game/Data/LevelTimeDatum.h"

namespace korvel::Plovets::Data {

struct LevelTimeData {
    std::vector<LevelTimeDatum> LevelTimeDataArray;

    template <class V>
    void Fields(V& v) {
        v("LevelTimeDataArray", LevelTimeDataArray);
    }

    friend bool operator==(const LevelTimeData&, const LevelTimeData&) = default;
};

}  // namespace korvel::Plovets::Data
