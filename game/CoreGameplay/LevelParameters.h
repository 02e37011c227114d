// A level's identity as it is handed around with the level events.
#pragma once

#include "game/CoreGameplay/LevelType.h"
#include "game/Data/LevelDifficulty.h"
#include "game/Data/LevelTimeDatum.h"

namespace korvel::Plovets::CoreGameplay {

struct LevelParameters {
    int levelIndex = 0;
    LevelType levelType = LevelType::Standard;
    // The level's clock entry; a time limit above 0 marks a timed level. Null when the
    // level has no entry.
    const Data::LevelTimeDatum* levelTimeDatum = nullptr;
    Data::LevelDifficulty difficulty = Data::LevelDifficulty::None;
};

}  // namespace korvel::Plovets::CoreGameplay
