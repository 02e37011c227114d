// Settings record of the forced ads. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::Monetization {

class ForcedAdControllerParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Monetization.ForcedAdControllerParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Plovets::Monetization
