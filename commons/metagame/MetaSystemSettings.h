// Settings record of the meta-plugin host. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::MetaGame {

class MetaSystemSettings final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.MetaGame.MetaSystemSettings";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::MetaGame
