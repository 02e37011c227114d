// Settings record of the in-app purchases. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::IapSystem {

class IAPSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.IapSystem.IAPSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::IapSystem
