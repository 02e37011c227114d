// Settings record of the player's switches. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::Infrastructure {

class SettingSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Plovets.Infrastructure.SettingSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Plovets::Infrastructure
