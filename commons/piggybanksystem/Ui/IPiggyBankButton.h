// The piggy bank's button and view as its UI controller drives them.
#pragma once

#include <functional>
#include <memory>

#include "commons/piggybanksystem/IPiggyBankSystem.h"

namespace korvel::Commons::PiggyBankSystem::Ui {

// Splits the bank's screen presence into two contracts. The button takes state, fill and a press
// callback; the view takes state and a weak reference to the bank, so handing a view the bank does
// not by itself keep the bank alive.
class IPiggyBankButton {
public:
    virtual ~IPiggyBankButton() = default;
    virtual void Setup(std::function<void()> onPiggyBankButtonPressed) = 0;
    virtual void OnPiggyBankStateUpdated(PiggyBankState state) = 0;
    virtual void OnFilledCurrencyAmountChanged(float fill) = 0;
};

class IPiggyBankView {
public:
    virtual ~IPiggyBankView() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void SetPiggyBankSystem(std::weak_ptr<IPiggyBankSystem> system) = 0;
    virtual void OnPiggyBankStateUpdated(PiggyBankState state) = 0;
};

}  // namespace korvel::Commons::PiggyBankSystem::Ui
