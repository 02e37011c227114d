// The static routine API over the running engine's scheduler.
#include "engine/routines/Routines.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/Demangle.h"
#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/routines/RoutineHost.h"

namespace engine {

// Passes calls from game code to the scheduler of the current engine, and throws when there is
// none. A component's routine carries an owner record whose key is the component's address, the
// same address StopAll looks for, and whose liveness test the scheduler repeats before resuming.
RoutineScheduler& Routines::Scheduler() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error("[Routine] routines need a running engine");
    }
    return engine->Service<RoutineHost>().scheduler();
}

RoutineOwner Routines::OwnerOf(Component& owner) {
    // The test runs on later frames, when the component may be gone, so it captures a handle and
    // not the reference.
    Handle<Component> handle(owner);
    return RoutineOwner{&owner,
                        [handle] {
                            Component* c = handle.Get();
                            return c != nullptr && !c->isDestroying() &&
                                   c->gameObject().activeInHierarchy();
                        },
                        owner.name() + " (" + DemangledTypeName(typeid(owner)) + ")"};
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    RoutineOwner record = OwnerOf(owner);
    // The scheduler would also refuse a dead owner, but without logging. The refused routine is
    // destroyed unstarted, since its body waits for a first resume.
    if (!record.IsAlive()) {
        Debug::LogError("[Routine] cannot start a routine on " + record.name +
                        ": its object is inactive or being destroyed");
        return {};
    }
    return Scheduler().Start(std::move(routine), std::move(record));
}

RoutineHandle Routines::Start(Routine routine) {
    return Scheduler().Start(std::move(routine));
}

bool Routines::Stop(RoutineHandle handle) {
    return Scheduler().Stop(handle);
}

void Routines::StopAll(Component& owner) {
    Scheduler().StopAll(&owner);
}

bool Routines::IsRunning(RoutineHandle handle) {
    return Scheduler().IsRunning(handle);
}

}  // namespace engine
