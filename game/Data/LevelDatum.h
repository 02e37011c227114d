// One standard level: its phases in play order and what the level flow needs to know of it.
#pragma once

#include <string>
#include <vector>

#include "game/Data/LevelDifficulty.h"
#include "game/Data/PhaseDatum.h"

namespace korvel::Plovets::Data {

struct LevelDatum {
    std::vector<PhaseDatum> phaseData;
    LevelDifficulty difficulty = LevelDifficulty::None;
    std::string tutorialID;
    std::string appVersion;
    std::string levelName;

    friend bool operator==(const LevelDatum&, const LevelDatum&) = default;
};

}  // namespace korvel::Plovets::Data
