// Settings record of the player lives. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem {

class PlayerLivesSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.CoreGameplay.Systems.LivesSystem.PlayerLivesSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Plovets::CoreGameplay::Systems::LivesSystem
