// Stand-in for the race against simulated opponents: the core feature only
// holds it, uninitialised, since the start-up never starts a race.
#pragma once

#include <memory>

namespace korvel::Commons::FakeRaceSystem {

class FakeRaceSystem final {
public:
    static std::shared_ptr<FakeRaceSystem> Create() { return std::make_shared<FakeRaceSystem>(); }
    FakeRaceSystem() = default;
    FakeRaceSystem(const FakeRaceSystem&) = delete;
    FakeRaceSystem& operator=(const FakeRaceSystem&) = delete;
};

}  // namespace korvel::Commons::FakeRaceSystem
