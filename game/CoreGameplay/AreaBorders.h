// The world-space edges of a play area.
#pragma once

#include <string>

#include <fmt/format.h>

namespace korvel::Plovets::CoreGameplay {

// Carries four edges as plain floats for comparing and printing, and leaves their order to whoever
// fills them in.
struct AreaBorders {
    float leftPos = 0.0f;
    float rightPos = 0.0f;
    float topPos = 0.0f;
    float bottomPos = 0.0f;

    std::string ToString() const {
        return fmt::format("LP:{} RP:{} TP:{} BP:{}", leftPos, rightPos, topPos, bottomPos);
    }

    // Compares exactly, with no tolerance for rounding.
    friend bool operator==(const AreaBorders&, const AreaBorders&) = default;
};

}  // namespace korvel::Plovets::CoreGameplay
