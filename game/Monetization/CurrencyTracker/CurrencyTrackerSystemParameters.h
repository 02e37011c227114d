// Settings record of the currency tracker and its level-end coins. It carries no fields yet: the
// system it configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Plovets::Monetization {

class CurrencyTrackerSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Plovets.Monetization.CurrencyTrackerSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Plovets::Monetization
