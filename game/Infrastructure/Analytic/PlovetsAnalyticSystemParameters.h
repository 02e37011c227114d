// Settings record of the game's analytics tracker and its attribution events. It carries no fields
// yet: the system it configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::Infrastructure::Analytic {

class PlovetsAnalyticSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Infrastructure.Analytic.PlovetsAnalyticSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Plovets::Infrastructure::Analytic
