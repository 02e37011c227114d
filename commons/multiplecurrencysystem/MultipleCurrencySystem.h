// The wallet: the balance of every currency the settings define, kept in the saved wallet
// record that the persistence provider hands over, so a change is in the save store at
// once. Every add and remove is announced by OnCurrencyAmountChanged.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "commons/multiplecurrencysystem/Currency.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencyPersistenceProvider.h"
#include "commons/multiplecurrencysystem/IMultipleCurrencySystem.h"
#include "commons/multiplecurrencysystem/MultipleCurrencySystemParameters.h"
#include "engine/core/Event.h"

namespace korvel::Commons::MultipleCurrencySystem {

class MultipleCurrencySystem final : public IMultipleCurrencySystem {
public:
    // (currency id as the caller spelled it, new balance, amount as passed: negative for a
    // remove, also the part the floor at 0 absorbed). One event for every wallet.
    static engine::Event<const std::string&, int, int> OnCurrencyAmountChanged;

    // Builds the lookup, binds the saved balances, gives every currency without one its
    // starting amount and writes the save file. Throws KeyAlreadyExistsException for an id
    // defined twice (ignoring case) and std::invalid_argument for missing collaborators.
    // Saved balances of currencies no longer defined are kept and reported to `warn`
    // (default: the warning log).
    static std::shared_ptr<MultipleCurrencySystem> Create(
        std::shared_ptr<const IMultipleCurrencySystemParameters> parameters,
        std::shared_ptr<IMultipleCurrencyPersistenceProvider> persistenceProvider,
        std::function<void(const std::string&)> warn = {});

    MultipleCurrencySystem(std::shared_ptr<const IMultipleCurrencySystemParameters> parameters,
                           std::shared_ptr<IMultipleCurrencyPersistenceProvider> provider);
    MultipleCurrencySystem(const MultipleCurrencySystem&) = delete;
    MultipleCurrencySystem& operator=(const MultipleCurrencySystem&) = delete;

    int AddCurrency(const std::string& currencyId, int amountPositive,
                    bool doSavePersistence) override;
    int RemoveCurrency(const std::string& currencyId, int amountPositive,
                       bool doSavePersistence) override;
    int GetCurrencyBalance(const std::string& currencyId) const override;
    bool CanAffordCurrencyAmount(const std::string& currencyId, int cost,
                                 int& missingAmount) const override;

    // Whether the id names a defined currency (ignoring case); for checks of other settings.
    [[nodiscard]] bool HasCurrency(const std::string& currencyId) const;
    // The definitions, bound to their balances, in settings order.
    [[nodiscard]] const std::vector<Currency>& Currencies() const { return currencies_; }

private:
    void SetUp(const std::function<void(const std::string&)>& warn);
    [[nodiscard]] const Currency& Find(const std::string& currencyId) const;
    [[nodiscard]] Currency& Find(const std::string& currencyId);

    std::shared_ptr<const IMultipleCurrencySystemParameters> parameters_;
    std::shared_ptr<IMultipleCurrencyPersistenceProvider> provider_;
    // The wallet's own copies of the definitions, so the shared settings record stays as read.
    std::vector<Currency> currencies_;
    std::unordered_map<std::string, std::size_t> lookup_;
};

}  // namespace korvel::Commons::MultipleCurrencySystem
