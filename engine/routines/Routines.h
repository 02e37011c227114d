// Starting and stopping routines from game code, on the running engine.
//
//     Routine Blink(Image& image) { ... co_await WaitForSeconds(0.5f); ... }
//     handle = Routines::Start(*this, Blink(image));   // inside a component
//     Routines::Stop(handle);
//
// A routine started for a component stops, without a word, when the
// component is destroyed or its object becomes inactive; it does not stop
// when only the component is disabled.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/routines/RoutineOwner.h"
#include "engine/routines/RoutineScheduler.h"

namespace engine {

class Component;

class Routines {
public:
    // Starting on an object that is inactive starts nothing and logs an error.
    static RoutineHandle Start(Component& owner, Routine routine);
    // A routine that belongs to no object; it runs until it ends or is stopped.
    static RoutineHandle Start(Routine routine);
    static bool Stop(RoutineHandle handle);
    static void StopAll(Component& owner);
    static bool IsRunning(RoutineHandle handle);

    // The owner record a component gives its routines.
    static RoutineOwner OwnerOf(Component& owner);
    // The running engine's scheduler; throws std::logic_error without an engine.
    static RoutineScheduler& Scheduler();
};

}  // namespace engine
