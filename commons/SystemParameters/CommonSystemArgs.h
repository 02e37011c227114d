// The foundation's ids in the system-parameter dictionary. The game's own
// id table extends this one.
#pragma once

namespace korvel::Commons {

struct CommonSystemArgs {
    static constexpr int LevelSystemParameters = 10000;
    static constexpr int CurrencySystemParameters = 10001;
};

}  // namespace korvel::Commons
