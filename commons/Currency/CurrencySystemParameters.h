// Settings of the foundation's soft-currency system. This game keeps its
// money in its own wallet, but the record is still checked at start-up.
#pragma once

#include "commons/SystemParameters/ISystemParameters.h"

namespace korvel::Commons::Currency {

class CurrencySystemParameters final : public ISystemParameters {
public:
    static constexpr const char* TypeName = "korvel.Commons.Currency.CurrencySystemParameters";

    int startingSoftCurrencyAmount = 0;
    bool immediatelyAddCollectedCurrencyToBank = false;

    int StartingSoftCurrencyAmount() const { return startingSoftCurrencyAmount; }
    bool ImmediatelyAddCollectedCurrencyToBank() const {
        return immediatelyAddCollectedCurrencyToBank;
    }

    template <class V>
    void Fields(V& v) {
        v("startingSoftCurrencyAmount", startingSoftCurrencyAmount);
        v("immediatelyAddCollectedCurrencyToBank", immediatelyAddCollectedCurrencyToBank);
    }
};

}  // namespace korvel::Commons::Currency
