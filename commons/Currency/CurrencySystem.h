// The foundation's single soft currency, kept in the save store, with the amount collected
// during the running level of the generic level flow. This game keeps its money in its own
// wallet and does not create it.
#pragma once

#include <memory>
#include <utility>

#include "commons/Currency/CurrencySystemParameters.h"
#include "commons/Persistence/Persistence.h"
#include "engine/core/Event.h"

namespace korvel::Commons::Currency {

class CurrencySystem {
public:
    // (new amount, change, bulk change).
    static inline engine::Event<int, int, bool> OnSoftCurrencyAmountChanged;
    static inline engine::Event<int> OnCoinMultiplierSetForLevel;

    // A record that is not a CurrencySystemParameters starts with nothing and banks at the
    // level result.
    static std::shared_ptr<CurrencySystem> Create(const std::shared_ptr<ISystemParameters>& parameters,
                                                  Persistence& store);
    explicit CurrencySystem(Persistence& store) : store(store) {}
    CurrencySystem(const CurrencySystem&) = delete;
    CurrencySystem& operator=(const CurrencySystem&) = delete;

    // Also starts listening to the level starts and results.
    void Initialize(int startingAmount, bool immediatelyAddCollectedCurrency);

    // The saved balance; the first reading stores the starting amount.
    [[nodiscard]] int SoftCurrencyAmount() const;
    [[nodiscard]] int SoftCurrencyAmountCollectedInLevel() const {
        return softCurrencyAmountCollectedInLevel;
    }
    // No bound either way; the balance may go below zero. Never writes the file.
    int AddSoftCurrency(int amount, bool bulkChange);
    int RemoveSoftCurrency(int amount) { return AddSoftCurrency(-amount, false); }
    // (affordable, missing amount).
    [[nodiscard]] std::pair<bool, int> CanAffordSoftCurrencyAmount(int required) const;
    int CollectSoftCurrency(int amount);
    void MultiplySoftCurrencyCollectedInLevel(int multiplier);

    void LevelStarted(int level);
    void LevelResulting(int level, bool success);

private:
    Persistence& store;
    int softCurrencyAmountCollectedInLevel = 0;
    int startingAmount = 0;
    bool immediatelyAddCollectedCurrencyToBank = false;
    engine::Subscription started;
    engine::Subscription resulting;
};

}  // namespace korvel::Commons::Currency
