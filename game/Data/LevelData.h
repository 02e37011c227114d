// Every standard level of the game, in any order; level names are unique.
#pragma once

#include <vector>

#include "commons/SystemParameters/ISystemParameters.h"
#include "game/Data/LevelDatum.h"

namespace korvel::Plovets::Data {

struct LevelData : Commons::ISystemParameters {
    std::vector<LevelDatum> levelDataArray;
};

}  // namespace korvel::Plovets::Data
