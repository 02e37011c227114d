// The settings record that carries the time table.
#pragma once

#include "engine/serialization/Fields.h"
#include "game/Data/LevelTimeData.h"

namespace korvel::Plovets::Data {

// Wraps the time table in one required field, so the document's top level is an object with
// levelTimeData in it, and one without that key is refused.
struct TimeLimitedLevelsData {
    LevelTimeData levelTimeData;

    const LevelTimeData& GetLevelTimeData() const { return levelTimeData; }

    template <class V>
    void Fields(V& v) {
        v(engine::Required("levelTimeData"), levelTimeData);
    }

    friend bool operator==(const TimeLimitedLevelsData&, const TimeLimitedLevelsData&) = default;
};

}  // namespace korvel::Plovets::Data
