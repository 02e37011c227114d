// Stand-in for the currency wallet: balances kept in memory for the run, every currency
// starting at 0, so that lives and boosters can be paid for before the real wallet with
// its saved record arrives.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "commons/SystemParameters/ISystemParameters.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/multiplecurrencysystem/MultipleCurrencySystemParameters.h"

namespace korvel::Commons::MultipleCurrencySystem {

class MultipleCurrencySystem final : public IMultipleCurrencySystem {
public:
    explicit MultipleCurrencySystem(std::shared_ptr<MultipleCurrencySystemParameters> parameters)
        : parameters_(std::move(parameters)) {}
    MultipleCurrencySystem(const MultipleCurrencySystem&) = delete;
    MultipleCurrencySystem& operator=(const MultipleCurrencySystem&) = delete;

    bool CanAffordCurrencyAmount(const std::string& currencyId, int cost,
                                 int& missingAmount) const override {
        const int balance = GetCurrencyBalance(currencyId);
        missingAmount = std::max(0, cost - balance);
        return balance >= cost;
    }
    int RemoveCurrency(const std::string& currencyId, int amountPositive, bool) override {
        return AddCurrency(currencyId, -amountPositive, false);
    }
    int GetCurrencyBalance(const std::string& currencyId) const override {
        const auto found = balances_.find(currencyId);
        return found == balances_.end() ? 0 : found->second;
    }
    // A negative amount subtracts, never below 0; returns the new balance.
    int AddCurrency(const std::string& currencyId, int amount, bool) {
        int& balance = balances_[currencyId];
        balance =
            static_cast<int>(std::max<long long>(0, static_cast<long long>(balance) + amount));
        return balance;
    }

private:
    std::shared_ptr<MultipleCurrencySystemParameters> parameters_;
    std::map<std::string, int> balances_;
};

}  // namespace korvel::Commons::MultipleCurrencySystem
