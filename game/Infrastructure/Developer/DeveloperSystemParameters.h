// Settings record of the developer system. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::Infrastructure {

class DeveloperSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Infrastructure.DeveloperSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Plovets::Infrastructure
