// The wallet of every currency, as the systems that pay and earn through it hold it. Every
// operation names the currency by its id, ignoring case; an id the wallet does not know is
// an error (std::out_of_range naming it), never a balance of 0.
#pragma once

#include <string>

namespace korvel::Commons::MultipleCurrencySystem {

class IMultipleCurrencySystem {
public:
    virtual ~IMultipleCurrencySystem() = default;
    // Adds the amount (a negative one takes, never below 0), saving the wallet to the file
    // when asked; returns the new balance.
    virtual int AddCurrency(const std::string& currencyId, int amountPositive,
                            bool doSavePersistence) = 0;
    // AddCurrency with the amount negated.
    virtual int RemoveCurrency(const std::string& currencyId, int amountPositive,
                               bool doSavePersistence) = 0;
    [[nodiscard]] virtual int GetCurrencyBalance(const std::string& currencyId) const = 0;
    // True when the balance holds at least `cost`; `missingAmount` is what is lacking (0 or
    // more).
    virtual bool CanAffordCurrencyAmount(const std::string& currencyId, int cost,
                                         int& missingAmount) const = 0;
};

}  // namespace korvel::Commons::MultipleCurrencySystem
