// Settings record of the offline guard. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::InternetConnectivity {

class PlaneModeSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.InternetConnectivity.PlaneModeSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::InternetConnectivity
