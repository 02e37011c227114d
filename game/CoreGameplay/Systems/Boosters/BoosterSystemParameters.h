// Settings record of the boosters. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::CoreGameplay::Systems::Boosters {

class BoosterSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.CoreGameplay.Systems.Boosters.BoosterSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::Boosters
