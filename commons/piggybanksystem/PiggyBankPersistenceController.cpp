// Building and keeping the id look-up over the saved list.
#include "commons/piggybanksystem/PiggyBankPersistenceController.h"

#include <stdexcept>

namespace korvel::Commons::PiggyBankSystem {

// Keeps a map from currency id to list position beside the saved record, so entries are found
// without scanning the list. The record is shared with the provider, and changes made through Find
// or Add land directly in it; Save only asks the provider to store it. List and map must change
// together, which Add and Clear take care of.
PiggyBankPersistenceController::PiggyBankPersistenceController(
    std::shared_ptr<IPiggyBankPersistenceProvider> provider)
    : provider_(std::move(provider)) {
    record_ = provider_->GetPersistence();
    if (!record_) {
        throw std::invalid_argument("[PiggyBank] the persistence provider gave no record");
    }
    Reindex();
}

void PiggyBankPersistenceController::Reindex() {
    index_.clear();
    const auto& list = record_->currencyPersistenceList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // emplace refuses a key that is already there, which exposes a duplicate id. The exception
        // leaves the constructor, so no controller exists over an ambiguous list.
        if (!index_.emplace(list[i].id, i).second) {
            throw std::invalid_argument(
                "[PiggyBank] PiggyBankPersistence.currencyPersistenceList holds currency '" +
                list[i].id + "' twice");
        }
    }
}

PiggyBankCurrencyPersistence* PiggyBankPersistenceController::Find(const std::string& id) {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &record_->currencyPersistenceList[it->second];
}

const PiggyBankCurrencyPersistence* PiggyBankPersistenceController::Find(
    const std::string& id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &record_->currencyPersistenceList[it->second];
}

// Call this only after Find returned null: a second entry for the same id would make the next
// Reindex throw. The returned reference, like pointers from Find, holds only until the list grows
// or is cleared.
PiggyBankCurrencyPersistence& PiggyBankPersistenceController::Add(const std::string& id,
                                                                  int amount) {
    auto& list = record_->currencyPersistenceList;
    list.push_back({id, amount});
    // Positions are stored instead of pointers because push_back may move the entries. With two
    // entries already present, the new one is recorded at 2.
    index_[id] = list.size() - 1;
    return list.back();
}

void PiggyBankPersistenceController::Clear() {
    record_->currencyPersistenceList.clear();
    index_.clear();
}

}  // namespace korvel::Commons::PiggyBankSystem
