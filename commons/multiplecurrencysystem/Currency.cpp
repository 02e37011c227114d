// Binding a currency definition to its saved balance.
#include "commons/multiplecurrencysystem/Currency.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace korvel::Commons::MultipleCurrencySystem {

// Ties a currency definition to one record of the shared saved wallet by its place in the list,
// after checking that the ids agree whatever their case. SetPersistence or
// CreateAndSetNewPersistence has to run before the balance is read or written. BoundPersistence
// finds the record anew on each access, so no copy of the balance can fall out of step.
std::string LowerCurrencyId(const std::string& id) {
    std::string lower = id;
    // Taking unsigned char matters: std::tolower is undefined for negative values other than EOF,
    // which a plain char may hold.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) {
        return static_cast<char>(std::tolower(c));
    });
    return lower;
}

// Use the pointer at once: appending to the list may move its records.
CurrencyPersistence* Currency::BoundPersistence() const {
    if (!wallet_ || !index_ || *index_ >= wallet_->CurrencyPersistenceList.size()) {
        return nullptr;
    }
    return &wallet_->CurrencyPersistenceList[*index_];
}

std::int32_t Currency::CurrencyAmount() const {
    const CurrencyPersistence* record = BoundPersistence();
    if (record == nullptr) {
        throw std::logic_error("Currency '" + currencyId + "' has no saved balance bound");
    }
    return record->CurrencyAmount;
}

void Currency::SetCurrencyAmount(std::int32_t amount) {
    CurrencyPersistence* record = BoundPersistence();
    if (record == nullptr) {
        throw std::logic_error("Currency '" + currencyId + "' has no saved balance bound");
    }
    record->CurrencyAmount = amount;
}

void Currency::SetPersistence(std::shared_ptr<ExtendedCurrencySystemPersistence> wallet,
                              std::size_t index) {
    // Both checks come before the members change, so a failed call leaves an earlier binding in
    // place.
    if (!wallet || index >= wallet->CurrencyPersistenceList.size()) {
        throw std::out_of_range("Currency '" + currencyId + "': no saved balance at place " +
                                std::to_string(index));
    }
    const std::string& recordId = wallet->CurrencyPersistenceList[index].CurrencyId;
    if (LowerCurrencyId(recordId) != LowerCurrencyId(currencyId)) {
        throw std::runtime_error("Currency persistence id '" + recordId +
                                 "' does not match currency id '" + currencyId + "'");
    }
    wallet_ = std::move(wallet);
    index_ = index;
}

void Currency::CreateAndSetNewPersistence(
    std::shared_ptr<ExtendedCurrencySystemPersistence> wallet) {
    wallet->CurrencyPersistenceList.push_back(
        {LowerCurrencyId(currencyId), startingCurrencyAmount});
    // Taken before the wallet is moved away; with three records already there, the new one is at
    // place 3.
    const std::size_t index = wallet->CurrencyPersistenceList.size() - 1;
    SetPersistence(std::move(wallet), index);
}

void Currency::Unbind() {
    wallet_.reset();
    index_.reset();
}

}  // namespace korvel::Commons::MultipleCurrencySystem
