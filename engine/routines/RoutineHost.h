// The running engine's routine scheduler: stepped after the frame's updates
// with the frame's game and real delta time, and again at the end of the
// frame. An exception inside a routine is logged with its owner.
#pragma once

#include "engine/core/Event.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class Engine;

class RoutineHost {
public:
    explicit RoutineHost(Engine& engine);
    RoutineHost(const RoutineHost&) = delete;
    RoutineHost& operator=(const RoutineHost&) = delete;

    RoutineScheduler& scheduler() { return scheduler_; }

private:
    RoutineScheduler scheduler_;
    Subscription afterUpdate_;
    Subscription endOfFrame_;
};

}  // namespace engine
