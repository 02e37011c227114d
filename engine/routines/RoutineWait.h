// What a suspended routine is waiting for, as recorded by the awaitables and
// checked by the scheduler each frame.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

struct RoutineWait {
    enum class Kind { NextFrame, EndOfFrame, GameSeconds, RealSeconds, Until };

    Kind kind = Kind::NextFrame;
    double remaining = 0.0;  // seconds left, for the two timed kinds
    std::function<bool()> predicate;
};

}  // namespace engine
