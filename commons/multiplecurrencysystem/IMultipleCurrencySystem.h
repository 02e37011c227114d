// The wallet of every currency, as the systems that pay and earn through it hold it.
#pragma once

#include <string>

namespace korvel::Commons::MultipleCurrencySystem {

class IMultipleCurrencySystem {
public:
    virtual ~IMultipleCurrencySystem() = default;
    // True when the balance holds at least `cost`; `missingAmount` is what is lacking (0 or
    // more). A currency the wallet does not know is an error.
    virtual bool CanAffordCurrencyAmount(const std::string& currencyId, int cost,
                                         int& missingAmount) const = 0;
    // Takes the amount (never below 0), saving the wallet when asked; returns the balance.
    virtual int RemoveCurrency(const std::string& currencyId, int amountPositive,
                               bool doSavePersistence) = 0;
    virtual int GetCurrencyBalance(const std::string& currencyId) const = 0;
};

}  // namespace korvel::Commons::MultipleCurrencySystem
