// Where the piggy bank's saved record lives.
#pragma once

#include <memory>

#include "commons/piggybanksystem/PiggyBankPersistence.h"

namespace korvel::Commons::PiggyBankSystem {

class IPiggyBankPersistenceProvider {
public:
    virtual ~IPiggyBankPersistenceProvider() = default;
    virtual std::shared_ptr<PiggyBankPersistence> GetPersistence() = 0;
    // Puts the record back; writes the save file when asked.
    virtual void Save(bool writeFile) = 0;
};

}  // namespace korvel::Commons::PiggyBankSystem
