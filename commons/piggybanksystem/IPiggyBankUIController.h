// What the piggy bank tells its UI: its state and how full it is.
#pragma once

#include <memory>

#include "commons/piggybanksystem/PiggyBankState.h"

namespace korvel::Commons::PiggyBankSystem {

class IPiggyBankSystem;

class IPiggyBankUIController {
public:
    virtual ~IPiggyBankUIController() = default;
    // Keeps the bank weakly and registers itself with it.
    virtual void SetPiggyBankSystem(const std::shared_ptr<IPiggyBankSystem>& system) = 0;
    virtual void OnPiggyBankStateUpdated(PiggyBankState state) = 0;
    // fill: the amount held over the capacity, 0 to 1.
    virtual void OnFilledCurrencyAmountChanged(float fill) = 0;
    // Developer hook for the crash test.
    virtual void ForceException() = 0;
};

}  // namespace korvel::Commons::PiggyBankSystem
