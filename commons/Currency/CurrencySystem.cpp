// Earning, spending and banking the soft currency.
#include "commons/Currency/CurrencySystem.h"

#include "commons/Levels/LevelEvents.h"
#include "commons/Persistence/CommonData.h"

namespace korvel::Commons::Currency {

// Keeps a soft-currency balance in the store and a separate count of what the running level has
// yielded. Create ties both to the level events: a start zeroes the count, and a result banks it
// unless each pickup was already banked on collection. Earning, spending and banking all go
// through AddSoftCurrency, which stores the new balance before it raises the change event.
std::shared_ptr<CurrencySystem> CurrencySystem::Create(
    const std::shared_ptr<ISystemParameters>& parameters, Persistence& store) {
    auto system = std::make_shared<CurrencySystem>(store);
    auto record = std::dynamic_pointer_cast<CurrencySystemParameters>(parameters);
    system->Initialize(record ? record->startingSoftCurrencyAmount : 0,
                       record ? record->immediatelyAddCollectedCurrencyToBank : false);
    return system;
}

void CurrencySystem::Initialize(int starting, bool immediately) {
    startingAmount = starting;
    immediatelyAddCollectedCurrencyToBank = immediately;
    started = Levels::LevelEvents::OnLevelStarted.SubscribeScoped(
        [this](int level) { LevelStarted(level); });
    resulting = Levels::LevelEvents::OnLevelResulting.SubscribeScoped(
        [this](int level, bool success) { LevelResulting(level, success); });
}

int CurrencySystem::SoftCurrencyAmount() const {
    return store.GetData<std::int32_t>(CommonData::SoftCurrency, startingAmount);
}

int CurrencySystem::AddSoftCurrency(int amount, bool bulkChange) {
    const int amountNow = SoftCurrencyAmount() + amount;
    store.SetData<std::int32_t>(CommonData::SoftCurrency, amountNow);
    OnSoftCurrencyAmountChanged.Raise(amountNow, amount, bulkChange);
    return amountNow;
}

std::pair<bool, int> CurrencySystem::CanAffordSoftCurrencyAmount(int required) const {
    const int balance = SoftCurrencyAmount();
    // An exact match is affordable: a balance of 50 covers 50, while 30 against 50 gives {false,
    // 20}.
    return balance >= required ? std::pair{true, 0} : std::pair{false, required - balance};
}

int CurrencySystem::CollectSoftCurrency(int amount) {
    softCurrencyAmountCollectedInLevel += amount;
    if (immediatelyAddCollectedCurrencyToBank)
        AddSoftCurrency(amount, false);
    return softCurrencyAmountCollectedInLevel;
}

void CurrencySystem::MultiplySoftCurrencyCollectedInLevel(int multiplier) {
    OnCoinMultiplierSetForLevel.Raise(multiplier);
    // The collected amount itself is banked separately, so just the extra goes in: 40 collected
    // with multiplier 3 adds 80, for 120 in all.
    AddSoftCurrency(softCurrencyAmountCollectedInLevel * (multiplier - 1), true);
}

void CurrencySystem::LevelStarted(int) {
    softCurrencyAmountCollectedInLevel = 0;
}

// The outcome is ignored, so a failed level banks its takings too. The count stays until the next
// start, which lets a multiplier be applied after the result.
void CurrencySystem::LevelResulting(int, bool) {
    if (!immediatelyAddCollectedCurrencyToBank)
        AddSoftCurrency(softCurrencyAmountCollectedInLevel, false);
}

}  // namespace korvel::Commons::Currency
