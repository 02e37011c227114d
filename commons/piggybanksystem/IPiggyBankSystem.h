// The piggy bank as the systems that feed it hold it: coins earned are offered to it, and it
// keeps what its rules let it.
#pragma once

#include <string>

namespace korvel::Commons::PiggyBankSystem {

class IPiggyBankSystem {
public:
    virtual ~IPiggyBankSystem() = default;
    virtual void TryToAddCurrency(const std::string& currencyId, int amount) = 0;
};

}  // namespace korvel::Commons::PiggyBankSystem
