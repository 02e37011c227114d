// The saved piggy-bank record with a look-up from currency id to its entry.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "commons/piggybanksystem/IPiggyBankPersistenceProvider.h"

namespace korvel::Commons::PiggyBankSystem {

class PiggyBankPersistenceController {
public:
    // A currency id twice in the saved list is an error (std::invalid_argument naming it).
    explicit PiggyBankPersistenceController(std::shared_ptr<IPiggyBankPersistenceProvider> provider);

    // The entry of the id, or null.
    [[nodiscard]] PiggyBankCurrencyPersistence* Find(const std::string& id);
    [[nodiscard]] const PiggyBankCurrencyPersistence* Find(const std::string& id) const;
    // Appends an entry; returns it.
    PiggyBankCurrencyPersistence& Add(const std::string& id, int amount);
    void Clear();
    [[nodiscard]] bool IsEmpty() const { return index_.empty(); }
    [[nodiscard]] const std::vector<PiggyBankCurrencyPersistence>& Entries() const {
        return record_->currencyPersistenceList;
    }
    void Save(bool writeFile) { provider_->Save(writeFile); }

private:
    void Reindex();

    std::shared_ptr<IPiggyBankPersistenceProvider> provider_;
    std::shared_ptr<PiggyBankPersistence> record_;
    // Id to position in the saved list.
    std::map<std::string, std::size_t> index_;
};

}  // namespace korvel::Commons::PiggyBankSystem
