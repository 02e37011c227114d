// Who a routine belongs to: a key for stopping all of an owner's routines at
// once, a liveness test (a routine whose owner has died stops quietly), and a
// name used when an exception inside the routine is reported.
#pragma once

#include <functional>
#include <string>

namespace engine {

struct RoutineOwner {
    const void* key = nullptr;
    // Empty means the routine lives until it ends or is stopped.
    std::function<bool()> isAlive;
    std::string name;

    bool IsAlive() const { return !isAlive || isAlive(); }
};

}  // namespace engine
