// Names one running routine on a RoutineScheduler so it can be stopped or
// paused later. A default handle names nothing; handles are never reused.
#pragma once

#include <cstdint>

namespace engine {

struct RoutineHandle {
    std::uint64_t id = 0;

    bool IsValid() const { return id != 0; }
    explicit operator bool() const { return IsValid(); }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
