// Settings record of the effect bus. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Fx {

class FxSystemSettings final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Fx.FxSystemSettings";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::Fx
