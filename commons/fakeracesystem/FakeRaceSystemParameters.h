// Settings record of the race. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::FakeRaceSystem {

class FakeRaceSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.FakeRaceSystem.FakeRaceSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::FakeRaceSystem
