// The piggy bank's record in the game's save store, under its own key.
#pragma once

#include <memory>

#include "commons/Persistence/Persistence.h"
#include "commons/piggybanksystem/IPiggyBankPersistenceProvider.h"

namespace korvel::Plovets::Monetization {

class PiggyBankPersistenceProvider final
    : public korvel::Commons::PiggyBankSystem::IPiggyBankPersistenceProvider {
public:
    explicit PiggyBankPersistenceProvider(korvel::Commons::Persistence& store) : store_(store) {}

    // The stored record, or a new empty one stored in its place; a record that does not read
    // is set aside (the file is kept) and the bank starts empty.
    std::shared_ptr<korvel::Commons::PiggyBankSystem::PiggyBankPersistence> GetPersistence()
        override;
    void Save(bool writeFile) override;

private:
    korvel::Commons::Persistence& store_;
    std::shared_ptr<korvel::Commons::PiggyBankSystem::PiggyBankPersistence> record_;
};

}  // namespace korvel::Plovets::Monetization
