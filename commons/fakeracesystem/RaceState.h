// Where the race stands.
#pragma once

#include <cstdint>

namespace korvel::Commons::FakeRaceSystem {

enum class RaceState : std::int32_t { NA = 0, Locked = 1, NotStarted = 2, OnGoing = 3, Finished = 4 };

}  // namespace korvel::Commons::FakeRaceSystem
