// The clock of one level: its time limit in seconds and its reward thresholds in percent.
#pragma once

#include <string>

#include "engine/serialization/Fields.h"

namespace korvel::Plovets::Data {

// A time limit of 0 or less makes the level untimed.
struct LevelTimeDatum {
    std::string levelName;
    int timeLimit = 0;
    int firstThreshold = 0;
    int secondThreshold = 0;

    template <class V>
    void Fields(V& v) {
        v(engine::Required("levelName"), levelName);
        // A missing limit reads as 0, which the loader refuses as too short.
        v("timeLimit", timeLimit);
        v("firstThreshold", firstThreshold);
        v("secondThreshold", secondThreshold);
    }

    friend bool operator==(const LevelTimeDatum&, const LevelTimeDatum&) = default;
};

}  // namespace korvel::Plovets::Data
