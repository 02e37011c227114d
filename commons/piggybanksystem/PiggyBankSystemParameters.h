// Settings record of the piggy bank. It carries no fields yet: the system it
// configures does only what start-up needs of it so far.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::PiggyBankSystem {

class PiggyBankSystemParameters final : public korvel::Commons::ISystemParameters {
public:
    static constexpr const char* TypeName =
        "korvel.Commons.PiggyBankSystem.PiggyBankSystemParameters";

    template <class V>
    void Fields(V&) {}
};

}  // namespace korvel::Commons::PiggyBankSystem
