// Creation, saved balances and changes of the wallet.
#include "commons/multiplecurrencysystem/MultipleCurrencySystem.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "commons/multiplecurrencysystem/KeyAlreadyExistsException.h"
#include "engine/core/Debug.h"

namespace korvel::Commons::MultipleCurrencySystem {

// Keeps one balance per defined currency. The constructor copies the definitions and indexes them
// by lower-cased id; SetUp then binds each copy to a record of the saved wallet and makes records
// for the currencies that have none. Create runs both steps in that order, and the balance calls
// rely on both having run. Lookups by id go through Find, which throws for an unknown one.
// RemoveCurrency is AddCurrency with the sign turned, so clamping, saving and the change event sit
// in one place.
engine::Event<const std::string&, int, int> MultipleCurrencySystem::OnCurrencyAmountChanged;

std::shared_ptr<MultipleCurrencySystem> MultipleCurrencySystem::Create(
    std::shared_ptr<const IMultipleCurrencySystemParameters> parameters,
    std::shared_ptr<IMultipleCurrencyPersistenceProvider> persistenceProvider,
    std::function<void(const std::string&)> warn) {
    auto wallet =
        std::make_shared<MultipleCurrencySystem>(std::move(parameters), std::move(persistenceProvider));
    // Calling an empty std::function throws std::bad_function_call, so the default takes its place
    // before SetUp can use it.
    wallet->SetUp(warn ? warn : [](const std::string& text) { engine::Debug::LogWarning(text); });
    return wallet;
}

MultipleCurrencySystem::MultipleCurrencySystem(
    std::shared_ptr<const IMultipleCurrencySystemParameters> parameters,
    std::shared_ptr<IMultipleCurrencyPersistenceProvider> provider)
    : parameters_(std::move(parameters)), provider_(std::move(provider)) {
    if (!parameters_ || !provider_) {
        throw std::invalid_argument(
            "[MultipleCurrencySystem] needs its settings and a persistence provider");
    }
    currencies_ = parameters_->CurrencyArray();
    for (std::size_t i = 0; i < currencies_.size(); ++i) {
        const std::string id = LowerCurrencyId(currencies_[i].currencyId);
        // emplace leaves the map as it is and returns false for an id already present, so a second
        // definition stops construction instead of being silently ignored.
        if (!lookup_.emplace(id, i).second) {
            throw KeyAlreadyExistsException("Currency with id '" + id +
                                            "' is trying to be added multiple times to currency "
                                            "lookup!");
        }
        // Drops whatever binding came along with the copied definition, so that SetUp alone
        // decides which saved record is used.
        currencies_[i].Unbind();
    }
}

void MultipleCurrencySystem::SetUp(const std::function<void(const std::string&)>& warn) {
    std::shared_ptr<ExtendedCurrencySystemPersistence> saved = provider_->GetPersistence();
    if (!saved) {
        throw std::logic_error("[MultipleCurrencySystem] the persistence provider gave no wallet");
    }
    // Marks by index which definitions have a saved record. With currencies a and b and a saved
    // list that holds only b, it ends as {false, true} and a gets a new record below.
    std::vector<bool> bound(currencies_.size(), false);
    for (std::size_t i = 0; i < saved->CurrencyPersistenceList.size(); ++i) {
        const std::string id = LowerCurrencyId(saved->CurrencyPersistenceList[i].CurrencyId);
        const auto found = lookup_.find(id);
        if (found == lookup_.end()) {
            warn("Currency with id '" + id + "' in persistence, was not found in currency lookup!");
            continue;
        }
        // A later record of the same currency replaces an earlier binding.
        currencies_[found->second].SetPersistence(saved, i);
        bound[found->second] = true;
    }
    // Runs only after the whole saved list has been walked, because a currency's record may be the
    // last one in it.
    for (std::size_t i = 0; i < currencies_.size(); ++i) {
        if (!bound[i]) {
            currencies_[i].CreateAndSetNewPersistence(saved);
        }
    }
    provider_->Save(true);
}

const Currency& MultipleCurrencySystem::Find(const std::string& currencyId) const {
    const auto found = lookup_.find(LowerCurrencyId(currencyId));
    if (found == lookup_.end()) {
        throw std::out_of_range("Currency with id " + currencyId + " does not exist in lookup!");
    }
    return currencies_[found->second];
}

Currency& MultipleCurrencySystem::Find(const std::string& currencyId) {
    // Adding const selects the overload above instead of calling this one again. Taking it off
    // afterwards is allowed, because this overload runs only on a wallet that is not const.
    return const_cast<Currency&>(std::as_const(*this).Find(currencyId));
}

bool MultipleCurrencySystem::HasCurrency(const std::string& currencyId) const {
    return lookup_.contains(LowerCurrencyId(currencyId));
}

int MultipleCurrencySystem::AddCurrency(const std::string& currencyId, int amountPositive,
                                        bool doSavePersistence) {
    Currency& currency = Find(currencyId);
    // Summed in long long because two ints can leave the int range: 2147483647 + 1 is 2147483648
    // here and is then clamped. A balance of 30 with an amount of -50 gives -20, which becomes 0.
    const long long sum = static_cast<long long>(currency.CurrencyAmount()) + amountPositive;
    // Never below 0, and a balance that would pass the largest int stays at it.
    const int balance = static_cast<int>(
        std::clamp<long long>(sum, 0, std::numeric_limits<std::int32_t>::max()));
    // The record changes before the save and the event, so both see the new balance.
    currency.SetCurrencyAmount(balance);
    if (doSavePersistence) {
        provider_->Save(true);
    }
    if (OnCurrencyAmountChanged.HasListeners()) {
        OnCurrencyAmountChanged.Raise(currencyId, balance, amountPositive);
    }
    return balance;
}

int MultipleCurrencySystem::RemoveCurrency(const std::string& currencyId, int amountPositive,
                                           bool doSavePersistence) {
    // Negating the smallest int would overflow; the most an int holds is added instead.
    const int amount = amountPositive == std::numeric_limits<int>::min()
                           ? std::numeric_limits<int>::max()
                           : -amountPositive;
    return AddCurrency(currencyId, amount, doSavePersistence);
}

int MultipleCurrencySystem::GetCurrencyBalance(const std::string& currencyId) const {
    return Find(currencyId).CurrencyAmount();
}

bool MultipleCurrencySystem::CanAffordCurrencyAmount(const std::string& currencyId, int cost,
                                                     int& missingAmount) const {
    // An unknown id throws here, before missingAmount is written.
    const int balance = GetCurrencyBalance(currencyId);
    // Widened before subtracting, since a very negative cost minus the balance can leave the int
    // range. A cost of 50 against a balance of 30 gives 20 missing and false; against 80 it gives
    // 0 and true.
    missingAmount = static_cast<int>(
        std::max<long long>(0, static_cast<long long>(cost) - balance));
    return balance >= cost;
}

}  // namespace korvel::Commons::MultipleCurrencySystem
