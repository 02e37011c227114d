// How hard a level is meant to be; chooses its label and colours.
#pragma once

#include <cstdint>

namespace korvel::Plovets::Data {

enum class LevelDifficulty : std::int32_t {
    None = 0,
    Easy = 1,
    Medium = 2,
    Hard = 3,
    VeryHard = 4,
};

}  // namespace korvel::Plovets::Data
