// Rounding a remaining time down to whole seconds without overflowing the
// 32-bit count, whatever the float holds.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace korvel::Commons::TimerSystem {

struct WholeSeconds {
    static int Floor(float seconds) {
        const double down = std::floor(double(seconds));
        if (std::isnan(down)) {
            return 0;
        }
        if (down >= double(std::numeric_limits<std::int32_t>::max())) {
            return std::numeric_limits<std::int32_t>::max();
        }
        if (down <= double(std::numeric_limits<std::int32_t>::min())) {
            return std::numeric_limits<std::int32_t>::min();
        }
        return static_cast<int>(down);
    }
};

}  // namespace korvel::Commons::TimerSystem
