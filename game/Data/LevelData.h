// Every standard level of the game, in any order; level names are unique.
#pragma once

#include <vector>

#include "game/Data/LevelDatum.h"

namespace korvel::Plovets::Data {

struct LevelData {
    std::vector<LevelDatum> levelDataArray;

    friend bool operator==(const LevelData&, const LevelData&) = default;
};

}  // namespace korvel::Plovets::Data
