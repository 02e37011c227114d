// Where the wallet keeps its saved record: the game hands it one over its save store.
#pragma once

#include <memory>

#include "commons/multiplecurrencysystem/ExtendedCurrencySystemPersistence.h"

namespace korvel::Commons::MultipleCurrencySystem {

class IMultipleCurrencyPersistenceProvider {
public:
    virtual ~IMultipleCurrencyPersistenceProvider() = default;
    // The saved wallet (an empty one on a first start), the very object the store keeps.
    [[nodiscard]] virtual std::shared_ptr<ExtendedCurrencySystemPersistence> GetPersistence() = 0;
    // Puts the record back into the store, and writes the save file when asked.
    virtual void Save(bool writeFile) = 0;
};

}  // namespace korvel::Commons::MultipleCurrencySystem
