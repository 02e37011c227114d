// How much of a timed level's clock was left when it was won; an untimed level is Big.
#pragma once

#include <cstdint>

namespace korvel::Plovets::Monetization {

enum class LevelRewardTier : std::int32_t {
    Small = 0,
    Medium = 1,
    Big = 2,
};

}  // namespace korvel::Plovets::Monetization
