// The settings record that carries the time table.
#pragma once

#include "game/Data/LevelTimeData.h"

namespace korvel::Plovets::Data {

struct TimeLimitedLevelsData {
    LevelTimeData levelTimeData;

    const LevelTimeData& GetLevelTimeData() const { return levelTimeData; }

    friend bool operator==(const TimeLimitedLevelsData&, const TimeLimitedLevelsData&) = default;
};

}  // namespace korvel::Plovets::Data
