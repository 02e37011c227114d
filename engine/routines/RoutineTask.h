// The scheduler's record of one top-level routine: its coroutine frames, what
// it waits for, its owner and its run state. Internal to the routines module.
#pragma once

#include <cstdint>

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineOwner.h"
#include "engine/routines/RoutineWait.h"

namespace engine {

struct RoutineTask {
    std::uint64_t id = 0;
    Routine::Handle root;
    // The innermost suspended frame: a nested routine while one runs.
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    // The number of the frame step during which the current wait began; the
    // wait is first checked in a later step.
    std::uint64_t parkedAtStep = 0;
    RoutineOwner owner;
    bool stopped = false;
    bool paused = false;
};

// Records the wait on the routine's task; called from an awaitable's suspend.
void ParkRoutine(Routine::Handle h, RoutineWait wait);

}  // namespace engine
