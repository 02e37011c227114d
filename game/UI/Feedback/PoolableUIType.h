// The kinds of reward icon a burst of flying icons shows.
#pragma once

#include <cstdint>

namespace korvel::Plovets::UI::Feedback {

enum class PoolableUIType : std::int32_t {
    Coin = 0,
    Hammer = 1,
    GoldenHammer = 2,
    LetterIndicatorBooster = 3,
    BlockPlacerBooster = 4,
    FreezeTimeBooster = 5,
    RVSkip = 6,
    Heart = 7,
    InfiniteLife = 8,
};

}  // namespace korvel::Plovets::UI::Feedback
