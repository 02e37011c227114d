// Reading and writing the wallet's record.
#include "game/Monetization/MultipleCurrencyPersistenceProvider.h"

#include "game/CoreGameplay/PersistenceData.h"

namespace korvel::Plovets::Monetization {

using korvel::Commons::MultipleCurrencySystem::ExtendedCurrencySystemPersistence;
using Keys = CoreGameplay::PersistenceData;

std::shared_ptr<ExtendedCurrencySystemPersistence>
MultipleCurrencyPersistenceProvider::GetPersistence() {
    // A record the wallet cannot use is set aside (the file is kept) and a fresh one starts.
    record_ = store_.GetCheckedData(Keys::MultipleCurrencySystemPackagePersistence,
                                    std::make_shared<ExtendedCurrencySystemPersistence>());
    if (!record_) {
        record_ = std::make_shared<ExtendedCurrencySystemPersistence>();
        store_.SetData(Keys::MultipleCurrencySystemPackagePersistence, record_);
    }
    return record_;
}

void MultipleCurrencyPersistenceProvider::Save(bool writeFile) {
    if (!record_) {
        return;
    }
    store_.SetData(Keys::MultipleCurrencySystemPackagePersistence, record_);
    if (writeFile && !holdFileWrites_) {
        store_.Save();
    }
}

}  // namespace korvel::Plovets::Monetization
