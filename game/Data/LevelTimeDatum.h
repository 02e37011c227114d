// The clock of one level: its time limit in seconds and its reward thresholds in percent.
#pragma once

#include <string>

namespace korvel::Plovets::Data {

// A time limit of 0 or less makes the level untimed.
struct LevelTimeDatum {
    std::string levelName;
    int timeLimit = 0;
    int firstThreshold = 0;
    int secondThreshold = 0;

    friend bool operator==(const LevelTimeDatum&, const LevelTimeDatum&) = default;
};

}  // namespace korvel::Plovets::Data
