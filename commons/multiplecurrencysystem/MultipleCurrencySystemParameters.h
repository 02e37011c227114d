// Settings record of the currency wallet. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::MultipleCurrencySystem {

class MultipleCurrencySystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.MultipleCurrencySystem.MultipleCurrencySystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::MultipleCurrencySystem
