// Reading and writing the piggy bank's record.
#include "game/Monetization/PiggyBank/PiggyBankPersistenceProvider.h"

#include <set>

#include "game/CoreGameplay/PersistenceData.h"

namespace korvel::Plovets::Monetization {

using korvel::Commons::PiggyBankSystem::PiggyBankPersistence;
using Keys = CoreGameplay::PersistenceData;

// GetPersistence loads the record and keeps it in a member, and Save puts that same object back,
// so the load must come first.
std::shared_ptr<PiggyBankPersistence> PiggyBankPersistenceProvider::GetPersistence() {
    // A currency twice or a negative amount cannot come from this game: the record is set
    // aside rather than stopping the start.
    korvel::Commons::Persistence::Check<PiggyBankPersistence> check =
        [](const PiggyBankPersistence& record) -> std::optional<std::string> {
        std::set<std::string> seen;
        for (std::size_t i = 0; i < record.currencyPersistenceList.size(); ++i) {
            const auto& entry = record.currencyPersistenceList[i];
            // The index counts from zero: with ids coins, gems, coins the message starts
            // "currencyPersistenceList[2].id repeats currency 'coins'".
            const std::string field =
                "currencyPersistenceList[" + std::to_string(i) + "]";
            if (!seen.insert(entry.id).second)
                return field + ".id repeats currency '" + entry.id + "'";
            // Zero passes, so an emptied currency may stay in the list.
            if (entry.amount < 0)
                return field + ".amount is negative";
        }
        return std::nullopt;
    };
    record_ = store_.GetCheckedData(Keys::PiggyBankPersistence,
                                    std::make_shared<PiggyBankPersistence>(), check);
    // A null result is replaced and stored at once, so the caller never receives null.
    if (!record_) {
        record_ = std::make_shared<PiggyBankPersistence>();
        store_.SetData(Keys::PiggyBankPersistence, record_);
    }
    return record_;
}

void PiggyBankPersistenceProvider::Save(bool writeFile) {
    // Before the first load there is nothing to put back, and even a requested file write is
    // skipped.
    if (!record_)
        return;
    store_.SetData(Keys::PiggyBankPersistence, record_);
    // Without the flag the record only goes into the store, and this call writes no file.
    if (writeFile)
        store_.Save();
}

}  // namespace korvel::Plovets::Monetization
