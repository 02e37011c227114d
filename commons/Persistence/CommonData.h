// The save-store keys of the in-house foundation. The game's own keys extend
// these.
#pragma once

#include <cstdint>

namespace korvel::Commons {

struct CommonData {
    // 32-bit integer: the zero-based standard level index.
    static constexpr std::int32_t LevelIndex = 10000;
    // 32-bit integer: the foundation's single soft currency amount.
    static constexpr std::int32_t SoftCurrency = 10001;
    // String: resource name of the player template ("PlayerDefault" when unset).
    static constexpr std::int32_t Player = 10002;
};

}  // namespace korvel::Commons
