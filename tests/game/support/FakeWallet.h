// A wallet of plain balances for tests of what spends and pays currencies;
// a remove never goes below zero.
#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"

namespace game_test {

class FakeWallet final : public korvel::Commons::MultipleCurrencySystem::IMultipleCurrencySystem {
public:
    bool CanAffordCurrencyAmount(const std::string& id, int cost, int& missing) const override {
        missing = std::max(0, cost - GetCurrencyBalance(id));
        return missing == 0;
    }
    int AddCurrency(const std::string& id, int amount, bool) override {
        return balances[id] += amount;
    }
    int RemoveCurrency(const std::string& id, int amount, bool) override {
        balances[id] = std::max(0, balances[id] - amount);
        return balances[id];
    }
    int GetCurrencyBalance(const std::string& id) const override {
        auto found = balances.find(id);
        return found == balances.end() ? 0 : found->second;
    }
    std::map<std::string, int> balances;
};

}  // namespace game_test
